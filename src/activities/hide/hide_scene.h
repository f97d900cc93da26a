#pragma once

/// The scene "107Hideandseek".
void BuildHideScene();
