#pragma once

#include "engine/prelude.h"

/// A probe for laying out text: logs, in every frame, how wide the text on its node would like to be.
class TextEllipsis : public Component {
protected:
    void Update() override;
};

/// Gives a scene that is started by itself the English pack, when no splash scene has loaded one.
class LoadBundleEditorOnly : public Component {
protected:
    void Awake() override;
};

/// Base of data assets that a tool fills. At run time neither operation does anything.
class ScriptableObjectBase {
public:
    virtual ~ScriptableObjectBase() = default;
    virtual void Init(const std::string& /*json*/) {}
    void SaveOnlyEditor() {}
};

/// These two mark a scene's node for tools, and do nothing at run time.
class PlayerPrefsEditorUtility : public Component {};
class AdsBuild : public Component {};
