/*
 * Runs particle systems for set times and compares their live counts with what rate, delay and
 * lifetime predict. It also checks how effect files are read: mistakes must be logged by name, and
 * the effects in the game's own assets must load without a problem.
 */
#include <fstream>

#include "engine/particles/particle_system.h"
#include "support/world_test.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using ParticlesTest = WorldTest;

TEST_F(ParticlesTest, ABurstDiesOutAndComesAgainOnActivation) {
    const ParticleEffect burst{.burst = 5, .delay = 0.5f};
    auto* system = Node::Create("burst")->Add<ParticleSystem>(burst);
    for (int round = 0; round < 2; ++round) {
        RunFor(0.4f);
        EXPECT_EQ(system->ParticleCount(), 0);
        RunFor(0.6f);
        EXPECT_EQ(system->ParticleCount(), 5);
        // One second has already run in this round, so this ends at duration plus lifetime.
        // Switching the node off and on then starts the burst again, delay included.
        RunFor(system->Duration() + system->Lifetime() - 1);
        EXPECT_FALSE(system->IsPlaying());
        system->GetNode()->SetActive(false);
        system->GetNode()->SetActive(true);
    }
}

TEST_F(ParticlesTest, TheEmissionSwitchSparesLiveParticles) {
    const ParticleEffect steam{.rate = 20, .loop = true};
    auto* system = Node::Create("steam")->Add<ParticleSystem>(steam);
    RunFor(3);
    system->emitting = false;
    RunFor(0.5f);
    // With 20 a second and a life of about one second, half a second without emission leaves the
    // 10 youngest; 1.1 seconds leave none.
    EXPECT_NEAR(system->ParticleCount(), 10, 1);
    RunFor(0.6f);
    EXPECT_EQ(system->ParticleCount(), 0);
    system->emitting = true;
    RunFor(0.5f);
    EXPECT_NEAR(system->ParticleCount(), 10, 1);
}

TEST_F(ParticlesTest, AMistakeInAnEffectIsNamed) {
    Paths::SetAssets(dataFolder.Path());
    fs::create_directory(dataFolder.Path() / "room");
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is looked up.
    std::ofstream(dataFolder.Path() / "room/effects.toml") << "[a]\nsped = 1\n[b]\nspeed = 'fast'\n";
    // The second lookup runs only if the first finds nothing, and the errors are logged in that
    // order.
    EXPECT_FALSE(ParticleEffect::Find("room/a") || ParticleEffect::Find("room/b"));
    EXPECT_THAT(reports.Logged("error"), testing::ElementsAre(HasSubstr("sped"), HasSubstr("speed")));
}

TEST_F(ParticlesTest, EveryEffectOfTheGameLoadsWithItsPictures) {
    for (const auto& file : fs::recursive_directory_iterator(Paths::Assets())) {
        if (file.path().filename() != "effects.toml") continue;
        const fs::path folder = file.path().parent_path().lexically_relative(Paths::Assets());
        for (const std::string& name : ParticleEffect::NamesIn(folder)) AddParticles(nullptr, name);
    }
    EXPECT_THAT(reports.Problems(), testing::IsEmpty());
}

}  // namespace
