#pragma once

#include <string>
#include <vector>

struct ContactSheet {
    std::string rig;
    /// Animations, poses, faces or motions; all of the rig's animations when empty.
    std::vector<std::string> names;
    /// Taken in turn, one for each name.
    std::vector<std::string> skins;
    int frames = 8;
    /// Pictures in a row; when 0, as many as an animation has frames.
    int columns = 0;
    float zoom = 0.6f;
};

/// Draws frames of each animation, evenly spaced in time. Throws `std::runtime_error`.
void SaveContactSheet(const ContactSheet& sheet, const std::string& file);
