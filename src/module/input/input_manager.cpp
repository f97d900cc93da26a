/*
 * Turns raw mouse and touch state into press, drag and release events for one UserInput at a time.
 * Update chooses the mouse or the touch path, and both feed Press, Drag and EndPress, which share
 * the target, the followed finger and the offset taken at the press. Press finds its target
 * through Picking, which ranks registered inputs by where their pictures come in the scene's draw
 * order and lets catching sprites block what lies behind. A pause, the back key or a move to the
 * background ends the press through LetGo instead of a lift.
 */
#include "module/input/input_manager.h"

#include <algorithm>
#include <unordered_map>

#include "engine/render/camera.h"
#include "engine/render/frame_builder.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/pointer.h"

namespace Vorla::Module::Input {
namespace {

namespace Raw = Engine::Input;

// Compared with a squared length, so it stands for a move of 0.00001 world units.
constexpr float kMinSquaredMove = 1e-10f;

Vec2 ToWorld(Vec2 screenPoint) {
    const Camera* camera = Camera::Main();
    return camera ? camera->ScreenToWorld(screenPoint) : Vec2(0);
}

// An input must be interactable, use clicks or drags, and have a collider with an area; otherwise
// it is left out of picking altogether.
bool TakesTouches(const UserInput* input) {
    if (!input || !input->Interactable() || !(input->useClick || input->useDrag)) return false;
    const Collider* collider = input->TouchCollider();
    return collider && !collider->Bounds().Empty();
}

using DrawRanks = std::unordered_map<const Renderer*, int>;
constexpr int kUndrawn = -1;

int FrontmostOwn(const Node* node, const DrawRanks& ranks) {
    int front = kUndrawn;
    for (const auto& component : node->Components()) {
        // Components that are not renderers cast to null, which matches no drawn renderer and is
        // passed over.
        const auto found = ranks.find(dynamic_cast<const Renderer*>(component.get()));
        if (found != ranks.end()) front = std::max(front, found->second);
    }
    return front;
}

/// The frontmost of what is drawn on `node` and below, leaving out what belongs to touchables of their own.
int FrontmostBelow(const Node* node, const Node* own, const DrawRanks& ranks) {
    // A nested touchable ends the descent, so its picture cannot bring its parent forward. The
    // node the search began at is exempt, being a touchable itself.
    if (node != own && node->Get<UserInput>()) return kUndrawn;
    int front = FrontmostOwn(node, ranks);
    for (const Node* child : node->Children()) front = std::max(front, FrontmostBelow(child, own, ranks));
    return front;
}

/// How near the front a touchable's picture is drawn. A touch area with no picture of its own stands where
/// the nearest picture above it in the tree does.
int DrawRankOf(const UserInput* input, const DrawRanks& ranks) {
    const Node* node = input->GetNode();
    if (const int rank = FrontmostBelow(node, node, ranks); rank != kUndrawn) return rank;
    for (node = node->Parent(); node; node = node->Parent()) {
        if (const int rank = FrontmostOwn(node, ranks); rank != kUndrawn) return rank;
    }
    return kUndrawn;
}

}  // namespace

void InputManager::Add(UserInput* input) {
    // An input can be added both when it is enabled and by SetInteractable, so a repeated call
    // must not list it twice.
    if (std::find(_inputTargetList.begin(), _inputTargetList.end(), input) != _inputTargetList.end()) return;
    _inputTargetList.emplace_back(input);
    SortByZOrder();
}

void InputManager::Remove(UserInput* input) {
    std::erase(_inputTargetList, input);
    if (_inputTarget == input) _inputTarget = nullptr;
}

void InputManager::SortByZOrder() {
    Sort([](const UserInput* a, const UserInput* b) { return a->GetZOrder() > b->GetZOrder(); });
}

void InputManager::Sort(const std::function<bool(const UserInput*, const UserInput*)>& comesFirst) {
    CleanNullTargets();
    // Stable, so inputs of equal order keep their places. Picking sorts by draw rank afterwards,
    // so this order only decides between inputs of the same rank.
    std::stable_sort(_inputTargetList.begin(), _inputTargetList.end(), comesFirst);
}

void InputManager::CleanNullTargets() {
    std::erase_if(_inputTargetList, [](const UserInput* input) { return !input || !input->TouchCollider(); });
}

std::vector<UserInput*> InputManager::Touchables() const {
    if (_pause) return {};
    const Picking picking(*this);
    std::vector<UserInput*> touchables;
    for (const auto& [input, rank] : picking._touchables) touchables.push_back(input);
    return touchables;
}

UserInput* InputManager::TouchableAt(Vec2 point) const {
    return Picking(*this).At(point);
}

InputManager::Picking::Picking(const InputManager& manager) : _paused(manager._pause) {
    const std::vector<Renderer*> inDrawOrder = FrameBuilder::SceneInDrawOrder();
    DrawRanks ranks;
    for (int i = 0; i < static_cast<int>(std::ssize(inDrawOrder)); ++i) {
        // The rank is the place in draw order: a renderer at 9 is drawn over one at 7.
        ranks.emplace(inDrawOrder[i], i);
        const auto* sprite = dynamic_cast<const SpriteRenderer*>(inDrawOrder[i]);
        if (sprite && sprite->catchesPointer) _catchers.emplace_back(sprite, i);
    }
    for (UserInput* input : manager._inputTargetList) {
        if (TakesTouches(input)) _touchables.emplace_back(input, DrawRankOf(input, ranks));
    }
    // Stable again, so inputs that share a rank, for instance by borrowing the same ancestor's
    // picture, stay in the manager's order.
    std::ranges::stable_sort(_touchables, std::greater(),
                             [](const auto& touchable) { return touchable.second; });
}

// What is drawn in front takes the press: the touchable whose picture is frontmost, unless a picture that
// catches presses, such as a popup's panel, is drawn over it.
UserInput* InputManager::Picking::At(Vec2 point) const {
    if (_paused) return nullptr;
    int catcher = kUndrawn;
    for (const auto& [sprite, rank] : _catchers) {
        if (rank > catcher && sprite->Covers(point)) catcher = rank;
    }
    // Frontmost first, so the first that is hit is the one.
    for (const auto& [input, rank] : _touchables) {
        // Equal ranks let the press through, because a touchable's own picture may be the catcher.
        // With a touchable at 7, a catcher at 7 still gives the input, but one at 9 gives null. No
        // search further back is needed then, as the remaining touchables rank no higher and are
        // covered too.
        if (input->TouchCollider()->OverlapPoint(point)) return rank >= catcher ? input : nullptr;
    }
    return nullptr;
}

bool InputManager::Picking::IsShielded(const UserInput* input, const std::array<Vec2, 4>& corners) const {
    const auto own =
        std::ranges::find(_touchables, input, [](const auto& touchable) { return touchable.first; });
    // An input that takes no touches counts as shielded, since no press can reach it.
    if (own == _touchables.end()) return true;
    // One catcher must cover all four corners by itself; two that cover half each do not count.
    return std::ranges::any_of(_catchers, [&](const auto& catcher) {
        return catcher.second > own->second &&
               std::ranges::all_of(corners, [&](Vec2 corner) { return catcher.first->Covers(corner); });
    });
}

InputManager::State InputManager::GetState() const {
    if (Raw::MousePresent()) return State::Mouse;
    return Raw::Touches().empty() ? State::None : State::Touch;
}

Vec2 InputManager::GetInputWorldPosition() const {
    if (Raw::MousePresent()) return ToWorld(Raw::PointerPosition());
    for (const Raw::Touch& touch : Raw::Touches()) {
        if (touch.fingerId == _targetFingerID) return ToWorld(touch.position);
    }
    Log::Warning("터치 중이 아닐 때 터치 좌표 함수가 호출되었습니다. (0, 0)을 반환합니다.");
    return Vec2(0);
}

InputManager::Pointer InputManager::PrimaryPointer() const {
    return {.screen = Raw::PointerPosition(),
            .pressed = Raw::PointerDown(),
            .held = Raw::PointerHeld(),
            .lifted = Raw::PointerUp(),
            .overInterface = Util::IsMouseOverUI()};
}

void InputManager::Update() {
    // Worked out before the early return, so LetsGo holds during a pause too. The exchange clears
    // the flag as it reads it, so one trip to the background is not reported for good.
    _letsGo = _pause || Raw::BackDown() || std::exchange(_sentAway, false);
    if (_pause) {
        LetGo();
        return;
    }
    if (Raw::MousePresent()) {
        MouseEventUpdate();
    } else {
        TouchEventUpdate();
    }
    // Comes after the pointer events, so a press that began in this same frame is ended as well,
    // while a finger really lifted in it has already been released normally.
    if (Raw::BackDown()) LetGo();
}

void InputManager::OnApplicationPause(bool paused) {
    if (!paused) return;
    // The press ends at once, and the flag lets the next Update report it through LetsGo.
    LetGo();
    _sentAway = true;
}

void InputManager::MouseEventUpdate() {
    const Vec2 point = ToWorld(Raw::PointerPosition());
    // Separate tests rather than a chain, so a press and a lift that fall in one frame are both
    // handled, in that order.
    if (Raw::PointerDown()) Press(point, Util::IsMouseOverUI(), kNoFinger);
    if (Raw::PointerHeld()) Drag(point);
    if (Raw::PointerUp()) InputRelease();
}

void InputManager::TouchEventUpdate() {
    const std::vector<Raw::Touch>& touches = Raw::Touches();
    // With no touches left, an old finger id must not linger, or it would keep the next finger
    // from pressing.
    if (touches.empty()) _targetFingerID = kNoFinger;
    for (int i = 0; i < std::ssize(touches); ++i) {
        const Raw::Touch& touch = touches[i];
        const bool isFollowed = touch.fingerId == _targetFingerID;
        if (touch.phase == Raw::TouchPhase::Began && _targetFingerID == kNoFinger) {
            // The interface test takes the index in the touch list, whereas following a finger
            // needs its id, which stays the same while indices shift.
            Press(ToWorld(touch.position), Util::IsTouchOverUI(i), touch.fingerId);
        } else if (isFollowed && touch.phase == Raw::TouchPhase::Moved) {
            Drag(ToWorld(touch.position));
        } else if (isFollowed && touch.phase == Raw::TouchPhase::Ended) {
            InputRelease();
        }
    }
}

void InputManager::Press(Vec2 point, bool overInterface, int fingerId) {
    // Recorded before anything is ruled out, because PressBegan also counts presses on the
    // interface and on nothing.
    _pressFrame = Time::Frame();
    if (overInterface) {
        OnTouchStartEvent.Invoke(ETouchType::UI, point);
        return;
    }
    CleanNullTargets();
    UserInput* picked = TouchableAt(point);
    if (picked) {
        _inputTarget = picked;
        _targetFingerID = fingerId;
        _prevInputPosition = point;
        _pressedAt = picked->GetNode()->Position();
        // Keeps the object from jumping to the pointer: at (3, 2) and pressed at (2.5, 2) the
        // offset is (0.5, 0), so dragging to (4, 2) asks for (4.5, 2). It is set before onPress,
        // so a listener can replace it with SetTargetOffset.
        _targetOffset = _pressedAt - point;
        picked->_isClicked = true;
        if (fingerId == kNoFinger) picked->_isEnter = true;
        picked->onPress.Invoke(picked);
    }
    OnTouchStartEvent.Invoke(picked ? ETouchType::UserInput : ETouchType::None, point);
}

void InputManager::Drag(Vec2 point) {
    UserInput* target = _inputTarget;
    if (!target || !target->Interactable() || !target->useDrag) return;
    const Vec2 move = point - _prevInputPosition;
    // The previous position is left alone here, so very slow movement adds up until it is large
    // enough to count.
    if (glm::dot(move, move) < kMinSquaredMove) return;
    target->Move(point + _targetOffset);
    target->onDrag.Invoke(target);
    _prevInputPosition = point;
}

void InputManager::InputRelease() {
    EndPress(true);
}

void InputManager::LetGo() {
    EndPress(false);
}

void InputManager::EndPress(bool lifted) {
    if (UserInput* target = _inputTarget) {
        const Collider* collider = target->TouchCollider();
        target->_isClicked = false;
        // Put back before onRelease, so listeners already find the object where it was pressed.
        if (!lifted && target->useDrag) target->GetNode()->SetPosition(_pressedAt);
        // This has to come before the finger id is cleared below, since GetInputWorldPosition
        // looks the touch up by that id. If nothing was lifted, the position is not asked for and
        // the result is false.
        target->_isEnter = lifted && collider && collider->OverlapPoint(GetInputWorldPosition());
        // Set only while onRelease runs, so listeners can tell a press that was let go from a real
        // lift.
        target->_isLetGo = !lifted;
        target->onRelease.Invoke(target);
        target->_isLetGo = false;
        if (_inputTarget == target) target->_isEnter = false;
    }
    _inputTarget = nullptr;
    _targetFingerID = kNoFinger;
}

bool Util::IsMouseOverUI() {
    return IsPointerOverInterface();
}

bool Util::IsTouchOverUI(int touchIndex) {
    const std::vector<Raw::Touch>& touches = Raw::Touches();
    if (touchIndex < 0 || touchIndex >= std::ssize(touches)) return IsMouseOverUI();
    return IsOverInterface(touches[touchIndex].position);
}

}  // namespace Vorla::Module::Input
