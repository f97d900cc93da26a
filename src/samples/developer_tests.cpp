/*
 * Drives five sample components that share no state with one another, plus a helper for wrapping
 * indices. The picker wires its buttons once, in Start. A drawn path goes from press through drags
 * to its end, and touch then stays off until the burst routine is done. The runners chain their
 * own tweens while their manager only watches positions, and the smudge edits a private copy of a
 * picture from one pointer position to the next.
 */
#include "samples/developer_tests.h"

#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/data/tendra_game_data.h"
#include "framework/toolbox/moves.h"
#include "framework/toolbox/positions.h"
#include "framework/toolbox/textures.h"
#include "framework/widgets/effect_manager.h"

// In C++ the remainder takes the sign of `value`: -170 % 400 is -170, which becomes 230, while 430
// gives 30 directly. `size` must be above 0.
int Wrapped(int value, int size) {
    const int rest = value % size;
    return rest < 0 ? rest + size : rest;
}

void TestScene::Start() {
    // Stops at the shorter of the two lists, so spare names or buttons stay unwired.
    for (int i = 0; i < static_cast<int>(sceneName.size()) && i < buttons->ChildCount(); ++i) {
        Node* button = buttons->Child(i);
        button->Get<Button>()->onClick.Add(
            Action::SelfContained([name = sceneName[i]] { Use<Scenes>().Load(name); }));
        button->Child(0)->Get<Text>()->SetText(sceneName[i]);
    }
    // The listener below hears only changes, so the first baby is chosen here.
    TendraGameData::Instance()->ChooseBaby(0);
    selectBaby->onValueChanged.Add(Bind(&TestScene::ChangeValue));
}

void TestScene::ChangeValue() {
    TendraGameData::Instance()->ChooseBaby(selectBaby->Value());
}

void ColorTest::Start() {
    Log::Info("fdafdafdass");
    image->color = kStart;
}

void ColorTest::Update() {
    if (Input::PointerDown()) Tweens::Tint(image.Get(), kPressed, kSeconds);
}

void MusicTest::OnClick(Node* /*sender*/) {
    _count = 0;
    _oldPos = _newPos = TendraCommon::GetMouseWorldPosition();
    CreatePoint(0, _newPos);
}

// Both callers pass the value of `_count` as the index, so `point` and `_line` are the same
// segment. Its rotation and length are reset because it may still have those of an earlier path.
void MusicTest::CreatePoint(int index, Vec2 position) {
    Node* point = points->Child(index);
    point->SetPosition(position);
    point->SetActive(true);
    _line = points->Child(_count)->Get<SpriteRenderer>();
    _line->GetNode()->SetLocalRotation(0);
    _line->size = Vec2(kThickness);
}

void MusicTest::OnDrag(Node* /*sender*/) {
    if (!_line) return;
    _newPos = TendraCommon::GetMouseWorldPosition();
    DrawLine();
    // `_oldPos` stays put until the segment is long enough, so the segment keeps stretching from a
    // fixed start.
    if (glm::distance(_oldPos, _newPos) <= sensitivity) return;
    // With 24 segments, children 0 to 23 exist: a count of 24 ends the path before CreatePoint can
    // ask for a child that is not there.
    if (++_count == points->ChildCount()) {
        Ending();
        return;
    }
    CreatePoint(_count, _newPos);
    _oldPos = _newPos;
}

void MusicTest::DrawLine() {
    Node* segment = _line->GetNode();
    segment->SetLocalRotation(TendraCommon::GetAngle(_oldPos, _newPos) - 90);
    segment->SetPosition((_oldPos + _newPos) / 2.f);
    // The extra thickness carries the segment half a thickness past either point, so that
    // neighbours overlap at a bend: a distance of 0.5 gives a length of 0.82.
    _line->size = {glm::distance(_oldPos, _newPos) + kThickness, kThickness};
}

void MusicTest::OnRelease(Node* /*sender*/) {
    Ending();
}

void MusicTest::Ending() {
    _line = nullptr;
    TendraCommon::SetUserTouch(input->GetNode(), false);
    _ending = StartRoutine(Firecracker());
}

Routine MusicTest::Firecracker() {
    for (Node* point : points->Children()) {
        if (!point->ActiveSelf()) break;
        EffectManager::Instance()->PlayEffect(0, point->Position());
        point->SetActive(false);
        co_await RealSeconds(kBurstPause);
    }
    // Touch returns only now, so that no new path reuses segments that are still to burst.
    TendraCommon::SetUserTouch(input->GetNode(), true);
}

void RandomRunGameManager::Start() {
    for (int i = 0; i < playerParent->ChildCount(); ++i) {
        playerParent->Child(i)->SetLocalPosition({0, -kLaneGap * static_cast<float>(i)});
    }
}

void RandomRunGameManager::Update() {
    for (Node* runner : playerParent->Children()) {
        if (!runner->ActiveSelf() || runner->Position().x <= kFinishX) continue;
        Log::Info("통과 !   {}", runner->Name());
        // This also keeps the runner from being logged again in the next frame.
        runner->SetActive(false);
    }
}

// Covers 0.8 to 2 units from wherever the runner is, then calls itself on completion. The linear
// ease avoids a slowdown at the end of each dash.
void RandomRunPlayer::Dash() {
    constexpr float kStride = 4;
    const float distance = kStride * Random::Range(0.2f, 0.5f);
    const float seconds = Random::Range(2, 3);
    Node* node = GetNode();
    Tweens::LocalMoveX(node, node->LocalPosition().x + distance, seconds)
        .SetEase(Ease::Linear)
        .OnComplete(Bind(&RandomRunPlayer::Dash));
}

void SmudgeTest::Start() {
    _copyTexture = TendraCommon::CopyTexture2D(spriteImage);
    sprite->sprite = TendraCommon::ToSprite(_copyTexture, kPixelsPerUnit);
}

void SmudgeTest::Update() {
    if (!Input::PointerHeld()) return;
    Texture& texture = *_copyTexture;
    const int width = texture.Width();
    const int height = texture.Height();
    const Vec2 mousePos = TendraCommon::GetMouseWorldPosition();
    const Vec2 texturePos = (mousePos - GetNode()->Position()) * kPixelsPerUnit;
    // Whole halves, as the picture's pixels are counted from its corner.
    const int halfWidth = width / 2;
    const int halfHeight = height / 2;
    // Taking the half away gives the same pixel as adding it once Wrapped is applied, if the width
    // is even: at width 400, 30 - 200 is -170, which wraps to 230, and 30 + 200 is 230 too.
    const int textureX = static_cast<int>(texturePos.x - static_cast<float>(halfWidth));
    const int textureY = static_cast<int>(texturePos.y - static_cast<float>(halfHeight));

    constexpr float kStill = 1e-10f;
    // The dot product is the squared distance, so the limit is a move of 0.00001 units. The first
    // held frame has no earlier point and only records one.
    if (_tempPos && glm::dot(mousePos - *_tempPos, mousePos - *_tempPos) >= kStill) {
        const Vec2 moved = (mousePos - *_tempPos) * kPixelsPerUnit;
        const int dx = static_cast<int>(moved.x);
        const int dy = static_cast<int>(moved.y);
        for (int i = textureX - kBlock / 2; i < textureX + kBlock / 2; ++i) {
            for (int j = textureY - kBlock / 2; j < textureY + kBlock / 2; ++j) {
                texture.At(Wrapped(i, width), Wrapped(j, height)) =
                    texture.At(Wrapped(i + dx, width), Wrapped(j + dy, height));
            }
        }
        texture.Apply();
    }
    _tempPos = mousePos;
}
