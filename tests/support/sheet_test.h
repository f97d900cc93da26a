/*
 * Lets a test write SVG sheets, bake them and use the results as the world's assets. Sources,
 * output and cache lie in one temporary folder, so WriteSheet must come before the BakeSheets that
 * is to bake it.
 */
#pragma once

#include "bake/picture_jobs.h"
#include "engine/render/staging.h"
#include "support/world_test.h"

/// A world whose pictures are sheets that the test bakes for itself.
class SheetTest : public WorldTest {
protected:
    SheetTest() { Paths::SetAssets(_folder.Path() / "out"); }

    void WriteSheet(const std::string& file, const std::string& content, const std::string& attributes = "") {
        Bake::WriteFile(_folder.Path() / "source" / file, "<svg " + attributes + ">" + content + "</svg>");
    }

    /// Returns the faults.
    std::vector<std::string> BakeSheets() {
        // Each call has a new runner but the same cache folder.
        Bake::Runner runner(_folder.Path() / "source", Paths::Assets(), _folder.Path() / "cache");
        Bake::AddPictureJobs(runner);
        return runner.Run();
    }

private:
    TempFolder _folder;
};

namespace Engine {
// Stands in Engine because GoogleTest looks for PrintTo in the namespace of the printed type.
inline void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}
}  // namespace Engine

inline constexpr Pixel kRedPixel = {255, 0, 0, 255};
inline constexpr Pixel kBluePixel = {0, 0, 255, 255};
