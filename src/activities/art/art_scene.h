#pragma once

/// The scene "106Art".
void BuildArtScene();
