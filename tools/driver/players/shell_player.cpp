#include "driver/players/shell_player.h"

#include "engine/ui/toggle.h"

void ShellPlayer::Act() {
    // A dialog's own button comes after its exit: it is for those that have no other way out.
    for (const char* name : {"Exit", "Close", "Confirm", "Quit", "EnterTitle", "EnterGame"}) {
        if (TapIfThere(name)) return;
    }
    for (const Toggle* box : FindAll<Toggle>()) {
        if (!box->IsOn() && CanTouch(box->GetNode())) return Tap(box->GetNode());
    }
}
