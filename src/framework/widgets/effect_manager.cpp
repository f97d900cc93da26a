/*
 * Pools particle effects under the manager's node: each effect index has a container, and the
 * container's children are that effect's instances, whose active flag alone tells playing from
 * idle. Playing finds an idle child, or adds one where no limit is set, then places it, activates
 * it and plays its sound. Stopping is plain deactivation, which makes the instance free for the
 * next play. The scaler deactivates its own node after the longest particle time, and the touch
 * component starts an effect at the pointer.
 */
#include "framework/widgets/effect_manager.h"

#include "engine/particles/particle_system.h"
#include "framework/toolbox/particles.h"
#include "framework/toolbox/positions.h"
#include "framework/toolbox/timing.h"

void EffectManager::Awake() {
    Singleton::Awake();
    // An index without a template still gets its container, because Container finds it by child
    // position and a gap would shift all later effects.
    for (int index = 0; index < std::ssize(effects); ++index) {
        GetNode()->AddChild(std::to_string(index));
        if (effects[index]) AddInstance(index);
    }
}

Node* EffectManager::AddInstance(int index) {
    if (!effects.at(index)) Log::Fatal(fmt::format("the scene has no effect {}", index));
    // The root is switched off before the template builds on it, so a new instance enters the pool
    // as idle.
    const auto idle = [&](Node* root) {
        root->SetActive(false);
        effects[index](root);
    };
    return Instantiate(idle, "effect", Container(index));
}

Node* EffectManager::FindEffect(int index, int max, bool value) {
    const Node* container = Container(index);
    // With a limit of 3 and five children, only the first three are examined; with one child, just
    // that one.
    const int count = max > 0 ? std::min(max, container->ChildCount()) : container->ChildCount();
    for (int i = 0; i < count; ++i) {
        if (container->Child(i)->ActiveSelf() == value) return container->Child(i);
    }
    // A limited search never adds an instance, so its caller must expect null. An unlimited one
    // falls back to a new, idle instance, even when a playing one was asked for.
    return max > 0 ? nullptr : AddInstance(index);
}

Node* EffectManager::PlayEffect(int index, Vec2 pos, int max) {
    Node* instance = FindEffect(index, max, false);
    if (instance) Play(index, instance, pos);
    return instance;
}

void EffectManager::Play(int index, Node* instance, Vec2 pos) const {
    // The place is set before activation, so the effect does not start where it was last played.
    instance->SetPosition(pos);
    instance->SetActive(true);
    PlaySound(index);
}

void EffectManager::PlaySound(int index) const {
    if (index < std::ssize(sounds) && !sounds[index].empty()) TendraCommon::PlaySoundNow(sounds[index]);
}

void EffectManager::StopEffect(int index) {
    for (Node* instance : Container(index)->Children()) instance->SetActive(false);
}

void EffectManager::EmissionOff(int index) {
    const Node* instance = FindEffect(index, kNoLimit, true);
    // An idle result means that none was playing, so there is no emission to stop.
    if (!instance->ActiveSelf()) return;
    TendraCommon::SetParticleEmission(instance->GetAllInChildren<ParticleSystem>(), false);
}

void EffectManager::PlayEffectTimer(int index, Vec2 pos, float timer) {
    Node* instance = PlayEffect(index, pos);
    TendraCommon::DelayCallback(timer, instance->Bind([instance] { instance->SetActive(false); }));
}

// The id is the child's position, so the container is filled up to it first: id 2 with one child
// adds two more.
void EffectManager::PlayEffectId(int index, Vec2 pos, int id) {
    while (Container(index)->ChildCount() <= id) AddInstance(index);
    Node* instance = Container(index)->Child(id);
    if (!instance->ActiveSelf()) Play(index, instance, pos);
}

void EffectManager::StopEffectId(int index, int id) {
    if (id < Container(index)->ChildCount()) Container(index)->Child(id)->SetActive(false);
}

void EffectManager::StopLoopEffect(int index) {
    for (const Node* instance : Container(index)->Children()) {
        if (!instance->ActiveSelf()) continue;
        instance->Child(0)->Get<ParticleSystem>()->loop = false;
        return;
    }
}

// Runs on every enabling. Systems of 2 + 1 and 1 + 3 seconds give a wait of 4 seconds.
void ParticleScaler::Init() {
    SetParticleSortingSorder(_particleSortingOrder);
    const std::vector<ParticleSystem*> systems = GetNode()->GetAllInChildren<ParticleSystem>();
    for (const ParticleSystem* system : systems) {
        if (!system->loop) _maxTime = std::max(_maxTime, system->Duration() + system->Lifetime());
    }
    // The first system decides for the whole effect: if it loops, no timer is set.
    if (systems.empty() || systems.front()->loop) return;
    _tween = TendraCommon::DelayCallback(_maxTime, Bind([this] { GetNode()->SetActive(false); }));
}

void ParticleScaler::SetParticleSortingSorder(int order) {
    _particleSortingOrder = order;
    for (Renderer* renderer : GetNode()->GetAllInChildren<Renderer>()) renderer->sortingOrder = order;
}

void ParticleScaler::ParticleScaleChange() {
    for (const ParticleSystem* system : GetNode()->GetAllInChildren<ParticleSystem>(true)) {
        system->GetNode()->SetLocalScale(scaleSize);
    }
}

void ScreenTouchEffect::Update() {
    if (Input::PointerDown())
        EffectManager::Instance()->PlayEffect(index, TendraCommon::GetMouseWorldPosition());
}
