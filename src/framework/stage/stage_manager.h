#pragma once

#include <string>
#include <vector>

#include "module/core/singleton.h"

/// Runs an activity scene: its sounds and music, the changes between its stages, and the way home.
class StageManager : public Vorla::Module::Core::Singleton<StageManager> {
public:
    /// Shows that stage in place of the current one and starts it.
    void SetStage(int index);
    /// Behind a white fade. `atWhite` runs just before the change.
    void SetStageWithFade(int index, Action atWhite = {});
    /// Behind a white fade and an interstitial, if one is due. `afterFade` runs when the screen is clear
    /// again.
    void SetAdStageWithFade(int index, Action afterFade = {});

    /// Fades to the next stage, unless this is the last.
    void SkipButton();
    /// Hushes and stops the activity, for the back button that leaves it.
    void BackButton();
    /// Returns to the play room behind the loading bar. Later calls do nothing.
    void FinishGame();
    /// The child has done the activity: earns the pending point now, and returns what leaves for the play
    /// room
    /// (`FinishGame`), to be called when the activity's own finale is over.
    [[nodiscard]] Action Complete();
    /// The same, leaving once the finale has had `finaleSeconds`.
    void Complete(float finaleSeconds);

    /// The asset folder whose sound table the scene uses.
    std::string soundSourceData;
    std::string bgmKey;
    /// The stage to start with, and from then on the current one.
    int stage = 0;
    std::vector<Ref<Node>> stages;
    /// A hint whose first child is moved out of view when a stage is skipped. Optional.
    Ref<Node> hand;
    /// Hidden when the activity finishes. Optional.
    Ref<Node> backButton;
    /// When 0 or more, this baby plays whichever was chosen.
    int babyIndex = -1;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool _leaving = false;
};
