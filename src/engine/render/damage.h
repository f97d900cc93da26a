#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/draw_list.h"

namespace Engine {

/// Draws what moves too slowly to be seen where it was last drawn, until it has gone far enough from there to
/// be seen: slow breathing, bobbing and drifting then change their pixels every few frames, not every frame.
///
/// A piece (triangles that share corners) is held or let go whole, and so is a thing: moving pieces that
/// touch or overlap, such as the bands of a large picture or the parts of a figure. So a thing is always
/// drawn all at one moment, never torn. A thing is let go once any corner of it is `tolerance` pixels from
/// where it was drawn (or a colour more than a level from it, or its texture coordinates change), once it has
/// come to rest, and after `kMostHeldPictures` at the latest, so that it always catches up: half a second of
/// a window that sits, which draws every other step.
class SlowMotion {
public:
    static constexpr int kMostHeldPictures = 15;
    /// Pieces that put their texture this near the same place on the screen are parts of one picture.
    static constexpr float kSamePlace = 0.05f;

    /// The frame as it is to be drawn: a copy of `frame` in which what is held stands where it was drawn. It
    /// holds until the next call.
    const DrawList& Hold(const DrawList& frame, float tolerance);
    /// The next frame is drawn as it is.
    void Forget() { _kept.clear(); }

private:
    struct Kept {
        uint64_t key;
        /// Its corners in `_keptExact` and `_keptDrawn`.
        uint32_t first;
        uint32_t count;
        /// For how many frames it has been drawn as it was.
        int age;
    };
    struct Piece {
        uint64_t key;
        uint64_t state;
        /// Its corners in `_corners`.
        uint32_t first;
        uint32_t count;
        Rect bounds;
        /// Where texture coordinates lie on the screen.
        std::optional<Affine> picture;
        const Kept* kept;
        bool moving;
        bool far;
        bool pending;
    };

    void FindPieces(const DrawList& frame);
    void Match(const DrawList& frame, float tolerance);
    std::optional<Affine> PictureOf(const DrawList& frame, const Piece& piece) const;
    void JoinThings(const DrawList& frame);
    uint32_t Thing(uint32_t piece);

    // The frame in hand.
    std::vector<uint32_t> _root;
    std::vector<uint64_t> _stateOf;
    std::vector<uint32_t> _pieceOf;
    std::vector<uint32_t> _corners;
    std::vector<Piece> _pieces;
    std::vector<uint32_t> _things;
    std::vector<uint32_t> _byKey;
    std::vector<uint32_t> _sweep;
    std::vector<uint32_t> _reaching;
    std::vector<uint8_t> _letGo;
    DrawList _drawn;
    // The frame before: each piece's corners as they were, and as they were drawn.
    std::vector<Kept> _kept;
    std::vector<Kept> _nextKept;
    std::vector<Vertex> _keptExact;
    std::vector<Vertex> _keptDrawn;
    std::vector<Vertex> _nextExact;
    std::vector<Vertex> _nextDrawn;
};

/// Finds where a frame differs from the one before, without drawing either: the screen is cut into tiles, and
/// a tile has changed when the triangles over it, with all that decides how they are drawn, are not the same
/// ones in the same order.
class Damage {
public:
    static constexpr int kTile = 16;
    /// Changes that lie near each other are drawn together when that shades no more than a tile or two
    /// more, and there are never more than a few dozen rectangles.
    static constexpr size_t kMostRectangles = 32;
    static constexpr float kFreeArea = 2 * kTile * kTile;

    /// Compares `frame` with the one before. The result holds until the next call: rectangles in whole screen
    /// pixels, apart, outside of which the frame is the same as the one before. The first frame, one of
    /// another size and one after `Forget` change everywhere.
    ///
    /// With a `tolerance`, in screen pixels, what moves more slowly than that is held (see `SlowMotion`):
    /// what is to be drawn is then `Drawn()`.
    const std::vector<Rect>& Compare(const DrawList& frame, float tolerance = 0);
    /// The frame that the last `Compare` measured, to be drawn in place of the one it was given. It holds as
    /// long as that one does.
    const DrawList& Drawn() const { return *_drawn; }
    /// The next frame changes everywhere, as after drawing that has nothing to do with draw lists.
    void Forget() {
        _previous.clear();
        _slowMotion.Forget();
    }

private:
    void Merge();

    glm::ivec2 _tiles{0};
    std::vector<uint64_t> _previous;
    std::vector<uint64_t> _current;
    std::vector<Rect> _changed;
    SlowMotion _slowMotion;
    const DrawList* _drawn = nullptr;
};

}  // namespace Engine
