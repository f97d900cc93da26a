#pragma once

#include <string>
#include <vector>

#include "module/core/singleton.h"

namespace Engine {
class Canvas;
}

/// Loads scenes behind the loading screens, and guards the ads with a network test. Its routines outlive
/// scenes.
class Util : public Vorla::Module::Core::PersistentSingleton<Util> {
public:
    void LoadSceneAsyncWithProgress(const std::string& scene, Action loadComplete = {});
    /// Never calls `loadComplete`.
    void LoadSceneAsyncWithSprite(const std::string& scene, const Action& loadComplete = {});
    /// Hides the sprite loading screen when the scene is up.
    void LoadSceneAsync(const std::string& scene, Action loadComplete = {});
    /// In scaled time, and not stopped by killing tweens.
    RoutineHandle DelayCallback(float delay, Action cb);

    static bool IsInternetConnect();
    /// Says that there is no network. Its button, or the back key, closes it and runs `onClosed`.
    static void InternetErrorPopup(Action onClosed);
    /// Mutes the game for an interstitial, if one is due, runs `next` and turns the sound back on. `hush`
    /// runs before the ad. An ad that is due without a network gives way to the error dialog, after which
    /// the game goes on all the same: no child is kept from the play room for want of an ad.
    static void AfterInterstitial(Action next, const Action& hush = {});

    /// Up to `length` different numbers from `min` up to, but without, `max`.
    static std::vector<int> GetRandomArray(int length, int min, int max);
    template <class Array>
    static Array& ShuffleArray(Array& array) {
        const int count = static_cast<int>(std::size(array));
        for (int swaps = 0; swaps < count; ++swaps) {
            const int i = Random::Int(0, count);
            std::swap(array[i], array[Random::Int(0, count)]);
        }
        return array;
    }
    template <class T>
    static std::vector<T>& ShuffleList(std::vector<T>& list) {
        return ShuffleArray(list);
    }

    /// The point of the world that lies under an element of the interface.
    static Vec2 ScreenPointToWorldPointInRectangle(const Node* targetRect, const Canvas* targetCanvas);
    /// A world point in canvas units, counted from near the top right corner.
    static Vec2 WorldPointToScreenPoint(Vec2 targetPosition, const Canvas* targetCanvas);
    static bool IsContains(const BoxCollider* coll, Vec2 pos) { return coll->Bounds().Contains(pos); }
};
