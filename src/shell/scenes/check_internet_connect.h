#pragma once

#include "engine/prelude.h"

/// Asks `probe_url` whether the network works. If it does not, a dialog says so and the run ends.
class CheckInternetConnect : public Component {
public:
    static void Quit() { Application::Quit(); }

    Event<> onInternetConnectChecked;

protected:
    void Start() override;
};
