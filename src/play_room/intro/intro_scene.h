#pragma once

void BuildIntroScene();
