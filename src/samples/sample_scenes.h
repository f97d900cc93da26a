#pragma once

// The sample and test scenes. The game never opens them; a developer does, with `--scene NAME`.

void BuildSamplePopup();
void BuildSampleLocalize();
void BuildSampleInput();
void BuildSampleBackKey();
void BuildSampleSound();
/// "SampleScene1" to "SampleScene3", which lead from one to the next.
void BuildSampleScene1();
void BuildSampleScene2();
void BuildSampleScene3();
void BuildFocusTest1();
void BuildFocusTest2();
void BuildSampleNative();
void BuildSampleServer();
void BuildTestScene();
void BuildColorTest();
void BuildMusicTest();
void BuildRandomRun();
void BuildSmudgeTest();
