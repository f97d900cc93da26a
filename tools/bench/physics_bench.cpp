/*
 * Times raycasts against a fixed scene: the shapes are placed once, before the timed loop, and
 * each iteration casts the rays of both cones through them. The hits are summed across iterations,
 * which keeps the casts from being optimised away and gives the share that struck something.
 */
#include <benchmark/benchmark.h>

#include "engine/core/random.h"
#include "engine/physics/ray.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace {

using namespace Engine;

constexpr int kConeRays = 181;
constexpr float kConeDegrees = 90;
constexpr float kConeLength = 5;
constexpr LayerMask kHidingPlaces = LayerBit(8);
constexpr LayerMask kBaby = LayerBit(9);

/// Two view cones over 30 shapes strewn across the view, a third of each kind, on three layers. Each ray of
/// a cone is cast twice, as the cones do: once for its length, once to look for the baby.
void ViewConeRays(benchmark::State& state) {
    World world;
    // A fixed seed strews the shapes alike in each run, so that timings can be compared.
    Random::Seed(1);
    for (int i = 0; i < 30; ++i) {
        Node* node = Node::Create("shape", nullptr, {Random::Range(-6.f, 6.f), Random::Range(-3.5f, 3.5f)});
        node->SetLocalRotation(Random::Range(0.f, 360.f));
        Collider* collider = nullptr;
        if (i % 3 == 0) collider = node->Add<CircleCollider>(Random::Range(0.2f, 0.6f));
        if (i % 3 == 1) collider = node->Add<BoxCollider>(Vec2(Random::Range(0.3f, 1.5f), 0.6f));
        if (i % 3 == 2) {
            collider = node->Add<PolygonCollider>(
                std::vector<Vec2>{{-0.6f, -0.4f}, {0.6f, -0.4f}, {0.6f, 0.4f}, {0, 0}, {-0.6f, 0.4f}});
        }
        // Shapes 0, 10 and 20 go to layer 9, the 15 odd ones to 8 and the other 12 to 7, which
        // neither mask includes.
        collider->layer = i % 10 == 0 ? 9 : 7 + i % 2;
    }
    struct Cone {
        Vec2 origin;
        float facing;
    };
    const std::array<Cone, 2> cones = {Cone{{-4, 0}, 0}, Cone{{4, 1}, 180}};
    int hits = 0;
    for (auto _ : state) {
        for (const auto [origin, facing] : cones) {
            for (int ray = 0; ray < kConeRays; ++ray) {
                // Runs from 45 degrees down to -45: 181 rays leave 180 gaps of half a degree.
                const float angle =
                    kConeDegrees / 2 - static_cast<float>(ray) * kConeDegrees / (kConeRays - 1);
                const Vec2 direction = Direction(facing + angle);
                hits += Raycast(origin, direction, kConeLength, kHidingPlaces | kBaby).has_value();
                hits += Raycast(origin, direction, kConeLength, kHidingPlaces).has_value();
            }
        }
    }
    benchmark::DoNotOptimize(hits);
    state.counters["rays"] = 2 * 2 * kConeRays;
    // One iteration casts 724 rays, two for each of the 181 in both cones.
    state.counters["hit_share"] = static_cast<double>(hits) / (4.0 * kConeRays * state.iterations());
}
BENCHMARK(ViewConeRays)->Unit(benchmark::kMicrosecond);

}  // namespace
