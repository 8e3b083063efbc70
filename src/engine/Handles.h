#pragma once
// How the rules reach the scene: small typed handles to its objects, found by name.
//
// A handle is cheap to copy. Using one that is empty, or whose object is gone, throws, and so does a
// position or a scale that is not a finite number.

#include "engine/Tween.h"

#include <string>
#include <string_view>
#include <vector>

class QQuickItem;

namespace morqi {

class Scene;
struct SceneLink;

/// Both spaces are y-up. *Local* is canvas pixels from the parent's centre; *world* is units from the
/// screen's centre.
constexpr float kPixelsPerUnit = 192;

class SceneObject {
public:
    SceneObject() = default;
    /// Binds to the object of that name: at once if it is built, or else when the part of the scene that
    /// holds it is built, which using the handle does. Throws, naming the object, when the scene has none of
    /// that name, or more than one.
    SceneObject(Scene& scene, std::string_view name);

    explicit operator bool() const;
    friend bool operator==(const SceneObject& a, const SceneObject& b);
    std::string name() const;
    void setName(std::string_view name) const;

    // Showing. An object that is shown is seen only if its parents are shown too. These, and the plain
    // writes of the kinds below but a slider's, wait for an object that is not built yet rather than build
    // it. A slider is read for its value, which depends on its maximum, so it is built.
    void show() const { setShown(true); }
    void hide() const { setShown(false); }
    void setShown(bool shown) const;
    bool isShown() const;

    // Placing, by the object's centre.
    Vec2 position() const;
    void setPosition(Vec2 world) const;
    Vec2 localPosition() const;
    void setLocalPosition(Vec2 local) const;
    Vec2 scale() const;
    void setScale(Vec2 scale) const;
    void setScaleX(float x) const { setScale({x, scale().y}); }

    /// Spans the object between two points of its parent, given as fractions from the lower left corner,
    /// and makes it `extraSize` pixels larger about its centre.
    void anchor(Vec2 min, Vec2 max, Vec2 extraSize = {}) const;
    /// Keeps the object's centre and width, and makes that width `ratio` times its height.
    void fitAspect(float ratio) const;
    float height() const;
    void setHeight(float pixels) const;

    // Tweens.
    Tween moveTo(Vec2 world, Seconds duration) const;
    Tween moveXTo(float worldX, Seconds duration) const;
    Tween moveYTo(float worldY, Seconds duration) const;
    Tween localMoveTo(Vec2 local, Seconds duration) const;
    Tween localMoveXTo(float localX, Seconds duration) const;
    Tween localMoveYTo(float localY, Seconds duration) const;
    Tween scaleTo(Vec2 scale, Seconds duration) const;
    void killTweens() const;

    /// Calls `use` with the object as soon as it is built, which may be now: for what a closed page needs
    /// only when it is first opened.
    void whenBuilt(std::function<void(const SceneObject&)> use) const;

    // Templates.
    /// Builds this object's `property Component blueprint` under `parent`.
    SceneObject instantiate(const SceneObject& parent) const;
    /// The object of that name inside this one, for what was built from a template.
    SceneObject child(std::string_view name) const;
    bool holds(std::string_view name) const;
    /// Removes an object that was built from a template, and its tweens.
    void destroy() const;

    /// For the engine and the test harness; the rules cannot look inside.
    SceneObject(Scene& scene, QQuickItem& item);
    QQuickItem& item() const;
    /// Throws unless the object has all of these properties or signals.
    void expect(std::string_view kind, std::initializer_list<const char*> members) const;

protected:
    /// Calls `listener` whenever the object emits the signal, for as long as the scene lives.
    void listen(const char* signal, std::function<void()> listener) const;
    /// Keeps a write to an object that is not built yet, rather than building it, and makes it once it is
    /// built; a later write of the same kind replaces it. False if the object is built, and so must be
    /// written now.
    bool deferred(const char* kind, std::function<void(const SceneObject&)> write) const;

private:
    Tween tween(Vec2 (SceneObject::*read)() const, void (SceneObject::*write)(Vec2) const, Tweens::Axes axes,
                Vec2 target, Seconds duration) const;

    std::shared_ptr<SceneLink> link;
};

/// A kind of handle, bound by name or from a plain object. Binding checks that the object is of that kind.
template <class Kind>
class TypedObject : public SceneObject {
public:
    TypedObject() = default;
    explicit TypedObject(const SceneObject& object) : SceneObject(object) { whenBuilt(&Kind::check); }
    TypedObject(Scene& scene, std::string_view name) : TypedObject(SceneObject(scene, name)) {}
};

class Image : public TypedObject<Image> {
public:
    using TypedObject::TypedObject;

    /// The name of the picture: a drawing of assets/art, or whatever a card composes itself from.
    std::string sprite() const;
    void setSprite(std::string_view sprite) const;
    /// "#rrggbb".
    void setColor(std::string_view color) const;
    float opacity() const;
    void setOpacity(float opacity) const;

private:
    friend TypedObject;
    static void check(const SceneObject&) {} // any object has an opacity
};

class Text : public TypedObject<Text> {
public:
    using TypedObject::TypedObject;

    std::string text() const;
    void setText(std::string_view text) const;
    void setFont(std::string_view family) const;

private:
    friend TypedObject;
    static void check(const SceneObject& object) { object.expect("text", {"text"}); }
};

class Button : public TypedObject<Button> {
public:
    using TypedObject::TypedObject;

    void onTap(std::function<void()> listener) const { listen("tapped()", std::move(listener)); }
    void setEnabled(bool enabled) const;

private:
    friend TypedObject;
    static void check(const SceneObject& object) { object.expect("button", {"tapped()"}); }
};

class Slider : public TypedObject<Slider> {
public:
    using TypedObject::TypedObject;

    /// Between 0 and the maximum; what is set is brought into that range.
    float value() const;
    void setValue(float value) const;
    float maximum() const;
    void setMaximum(float maximum) const;
    /// Only the player's dragging counts, not `setValue`.
    void onMoved(std::function<void()> listener) const { listen("moved()", std::move(listener)); }

private:
    friend TypedObject;
    static void check(const SceneObject& object) { object.expect("slider", {"value", "to"}); }
};

class InputField : public TypedObject<InputField> {
public:
    using TypedObject::TypedObject;

    std::string text() const { return Text(*this).text(); }
    void setText(std::string_view text) const { Text(*this).setText(text); }
    void setEditable(bool editable) const;
    void focus() const;
    void onEditingFinished(std::function<void()> listener) const {
        listen("editingFinished()", std::move(listener));
    }

private:
    friend TypedObject;
    static void check(const SceneObject& object) { object.expect("input field", {"text", "readOnly"}); }
};

/// A scrolling list of any length. The scene builds only the entries that are in view.
class List : public TypedObject<List> {
public:
    using TypedObject::TypedObject;

    struct Entry {
        std::string art;
        std::string text;
    };

    void setEntries(const std::vector<Entry>& entries) const;
    /// The listener is given the index of the place that the player tapped, which may lie past the entries.
    void onChosen(std::function<void(int)> listener) const;

private:
    friend TypedObject;
    static void check(const SceneObject& object) { object.expect("list", {"entries", "choice", "chosen()"}); }
};

/// One named parameter of a character model.
class Parameter {
public:
    static constexpr float kHidden = -30;
    static constexpr float kShown = 30;

    Parameter() = default;
    explicit operator bool() const { return link != nullptr; }

    float value() const;
    void set(float value) const;
    void setShown(bool shown) const { set(shown ? kShown : kHidden); }
    void add(float step) const { set(value() + step); }
    /// Overrides the value by the share `weight`.
    void blendTo(float target, float weight = 1) const { set(value() * (1 - weight) + target * weight); }

private:
    friend class Model;
    struct Link;
    std::shared_ptr<const Link> link;
};

/// A character model.
class Model : public TypedObject<Model> {
public:
    using TypedObject::TypedObject;

    /// Throws, naming it, when the model has no such parameter.
    Parameter parameter(std::string_view id) const;
    bool hasParameter(std::string_view id) const;
    void setTexture(std::string_view texture) const;

    // The parameters of its animator.
    void setFloat(const char* name, float value) const;
    void setBool(const char* name, bool value) const;

private:
    friend TypedObject;
    static void check(const SceneObject& object);
};

} // namespace morqi
