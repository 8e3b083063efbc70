/*
 * Lets the game work on the items of a Qt Quick scene through handles that show it no Qt type. A
 * SceneObject shares a SceneLink, which holds either a bound item or the name of one still
 * awaited. Reading goes through item(), which has an awaited object built, while many setters
 * first try deferred(), which queues the write until then. Points are measured y-up from a centre,
 * in units for the world and in pixels for local positions, and are converted here to Qt's y-down
 * corners. A missing property or a number that is not finite throws an error that names the
 * object.
 */
#include "engine/Handles.h"

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/view/Items.h"
#include "engine/view/Rig.h"

#include <QFont>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <cmath>

namespace morqi {

// Copies of a handle share one link, so binding it once serves them all. The QPointer turns null
// when Qt deletes the item, which lets a handle notice.
struct SceneLink {
    Scene& scene;
    QPointer<QQuickItem> item;
    /// The name of an object that is not built yet; empty once the link is bound.
    std::string awaited;

    void bind(QQuickItem& built) {
        item = &built;
        // With the name gone, an item deleted later leaves the handle unbound, not waiting again.
        awaited.clear();
    }
};

struct Parameter::Link {
    QPointer<view::Param> parameter;
};
// A rule's ends of a parameter must be the rig's. The game sees no Qt header, so each states them.
static_assert(Parameter::kHidden == view::Param::kHidden && Parameter::kShown == view::Param::kShown);

namespace {

QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), std::ssize(text));
}

[[noreturn]] void fail(const QObject& object, const std::string& problem) {
    throw std::runtime_error("the scene object \"" + object.objectName().toStdString() + "\" " + problem);
}

// Stops NaN and infinity before they reach the geometry, where the cause would be hard to trace.
float finite(const QObject& object, float number) {
    if (!std::isfinite(number))
        fail(object, "was given a number that is not finite");
    return number;
}

QPointF finite(const QObject& object, Vec2 point) {
    return {finite(object, point.x), finite(object, point.y)};
}

Vec2 toVec(QPointF point) {
    return {static_cast<float>(point.x()), static_cast<float>(point.y())};
}

/// From the y-up offset of a point from an item's centre to the item's own coordinates, and back.
QPointF fromCentre(const QQuickItem& item, QPointF offset) {
    // In an item of 200 by 100, the offset (10, 20) is the point (110, 30), and toCentre turns
    // that back into (10, 20).
    return {item.width() / 2 + offset.x(), item.height() / 2 - offset.y()};
}

QPointF toCentre(const QQuickItem& item, QPointF point) {
    return {point.x() - item.width() / 2, item.height() / 2 - point.y()};
}

view::Node& asNode(QQuickItem& item) {
    auto* node = qobject_cast<view::Node*>(&item);
    if (!node)
        fail(item, "is not a Node, so it cannot be moved or scaled");
    return *node;
}

// QObject::setProperty would quietly add a dynamic property for a misspelt name; looking it up
// first turns the mistake into an error.
QMetaProperty propertyOf(const QObject& object, const char* name) {
    const int index = object.metaObject()->indexOfProperty(name);
    if (index < 0)
        fail(object, std::string("has no property ") + name);
    return object.metaObject()->property(index);
}

QVariant read(const QObject& object, const char* name) {
    return propertyOf(object, name).read(&object);
}

void write(QObject& object, const char* name, const QVariant& value) {
    // The write fails when Qt cannot convert the value to the property's type or the property is
    // read-only.
    if (!propertyOf(object, name).write(&object, value))
        fail(object, std::string("refuses that value of ") + name);
}

/// Carries a signal that is known only by name to a function.
class Relay : public QObject {
    Q_OBJECT

public:
    // The control becomes the parent, so the relay and its listener are deleted along with it.
    Relay(QObject& parent, std::function<void()> listener)
        : QObject(&parent), listener(std::move(listener)) {}

    // It has to be a real slot, because listen connects by QMetaMethod, which takes no lambda.
    Q_SLOT void fire() { listener(); }

private:
    std::function<void()> listener;
};

} // namespace

SceneObject::SceneObject(Scene& scene, std::string_view name) {
    // Waits only if the object is not built and the scene still allows waiting. Otherwise the link
    // is bound at once.
    if (scene.builtItem(name) || !scene.isWaiting()) {
        link = std::make_shared<SceneLink>(SceneLink{scene, &scene.item(name)});
        return;
    }
    link = std::make_shared<SceneLink>(SceneLink{scene, nullptr, std::string(name)});
    // The scene keeps the link until then, even if every handle to it is gone. What waits on the object is
    // kept by the scene too, after the link, so that it goes with the scene if the object is never built.
    scene.whenBuilt(std::string(name), [awaiting = link](QQuickItem& built) { awaiting->bind(built); });
}

SceneObject::SceneObject(Scene& scene, QQuickItem& item)
    : link(std::make_shared<SceneLink>(SceneLink{scene, &item})) {}

SceneObject::operator bool() const {
    // An awaited object counts as true. An empty handle is false, and so is one whose item has
    // been deleted.
    return link && (link->item || !link->awaited.empty());
}

bool operator==(const SceneObject& a, const SceneObject& b) {
    // Compares items, not links, so two handles made separately for one object are equal, as are
    // two empty ones. Comparing has awaited objects built.
    return (a ? &a.item() : nullptr) == (b ? &b.item() : nullptr);
}

QQuickItem& SceneObject::item() const {
    if (link && !link->awaited.empty()) {
        // Building the object binds the link, which forgets the name.
        const std::string name = link->awaited;
        link->scene.item(name);
    }
    // Catches an empty handle and a deleted item alike.
    if (!*this)
        throw std::runtime_error("a handle is not bound to a scene object");
    return *link->item;
}

std::string SceneObject::name() const {
    // An object that is not built yet is the one that has the awaited name.
    if (link && !link->awaited.empty())
        return link->awaited;
    // Unlike the branch above, this throws on an unbound handle.
    return item().objectName().toStdString();
}

void SceneObject::setName(std::string_view name) const {
    item().setObjectName(toQt(name));
}

// Answers true if the write was queued, and false if the caller must do it now. The queued write
// gets a new handle that is already bound, so when it calls the same setter again, that call finds
// nothing to defer and writes.
bool SceneObject::deferred(const char* kind, std::function<void(const SceneObject&)> write) const {
    if (!link || link->awaited.empty())
        return false;
    link->scene.whenBuilt(link->awaited, kind,
                          [&scene = link->scene, write = std::move(write)](QQuickItem& built) {
                              write(SceneObject(scene, built));
                          });
    return true;
}

void SceneObject::setShown(bool shown) const {
    if (!deferred("shown", [shown](const SceneObject& object) { object.setShown(shown); }))
        item().setVisible(shown);
}

bool SceneObject::isShown() const {
    // Qt's own isVisible is also false when only an ancestor is hidden, so it would not answer
    // this.
    return view::isShownItself(item());
}

// Goes from the parent's centre to the parent's corner, across to the canvas, and then to the
// canvas centre, where pixels become units. Mapping through Qt takes in the scale of the items
// between.
Vec2 SceneObject::position() const {
    const QQuickItem& parent = *item().parentItem();
    const QQuickItem& canvas = link->scene.root();
    const Vec2 local = localPosition();
    return toVec(toCentre(canvas, parent.mapToItem(&canvas, fromCentre(parent, {local.x, local.y}))) /
                 kPixelsPerUnit);
}

void SceneObject::setPosition(Vec2 world) const {
    const QQuickItem& parent = *item().parentItem();
    const QQuickItem& canvas = link->scene.root();
    // The same path as in position() in reverse, so units become pixels before anything is mapped.
    const QPointF onCanvas = fromCentre(canvas, finite(item(), world) * kPixelsPerUnit);
    setLocalPosition(toVec(toCentre(parent, parent.mapFromItem(&canvas, onCanvas))));
}

Vec2 SceneObject::localPosition() const {
    // Qt's position is the top left corner, so half the size is added to reach the centre. An item
    // of 40 by 20 at (30, 10) in a parent of 200 by 100 has its centre at (50, 20), which gives
    // (-50, 30).
    return toVec(toCentre(*item().parentItem(), item().position() + fromCentre(item(), {})));
}

void SceneObject::setLocalPosition(Vec2 local) const {
    asNode(item()).setLocal(finite(item(), local));
}

Vec2 SceneObject::scale() const {
    const view::Node& node = asNode(item());
    return toVec({node.scaleX(), node.scaleY()});
}

void SceneObject::setScale(Vec2 scale) const {
    // Both factors are checked before either is written, so a bad one does not leave the scale
    // half changed.
    const QPointF factors = finite(item(), scale);
    asNode(item()).setScaleX(factors.x());
    asNode(item()).setScaleY(factors.y());
}

// The corners are shares of the parent, with y upwards. In a parent of 200 by 100, min (0, 0), max
// (1, 0.5) and an extra size of (-20, 0) give 180 by 50 pixels with the centre at (0, -25), in the
// lower half. The result is computed once and does not follow a later change of the parent's size.
void SceneObject::anchor(Vec2 min, Vec2 max, Vec2 extraSize) const {
    const Vec2 room = toVec({item().parentItem()->width(), item().parentItem()->height()});
    const auto inPixels = [room](Vec2 share) { return Vec2{share.x * room.x, share.y * room.y}; };
    const QPointF size = finite(item(), inPixels(max - min) + extraSize);
    item().setSize({size.x(), size.y()});
    setLocalPosition(inPixels((min + max) * 0.5f) - room * 0.5f);
}

void SceneObject::fitAspect(float ratio) const {
    // A new height grows the item from its top edge, so the centre is noted first and restored
    // after. A width of 300 at a ratio of 1.5 gives a height of 200. A ratio of zero throws in
    // setHeight.
    const Vec2 centre = localPosition();
    setHeight(static_cast<float>(item().width()) / ratio);
    setLocalPosition(centre);
}

float SceneObject::height() const {
    return static_cast<float>(item().height());
}

void SceneObject::setHeight(float pixels) const {
    item().setHeight(finite(item(), pixels));
}

Tween SceneObject::tween(Vec2 (SceneObject::*read)() const, void (SceneObject::*write)(Vec2) const,
                         Tweens::Axes axes, Vec2 target, Seconds duration) const {
    // Checked here so that a wrong item or target fails at the caller and not in a later frame.
    finite(asNode(item()), target);
    // The accessors are bound to a copy of this handle, so the tween does not need the caller's to
    // live on. The item's address is the key by which killAll finds it.
    return link->scene.tweens.start(
        {&item(), std::bind_front(read, *this), std::bind_front(write, *this), axes}, target, duration);
}

Tween SceneObject::moveTo(Vec2 world, Seconds duration) const {
    return tween(&SceneObject::position, &SceneObject::setPosition, Tweens::Axes::Both, world, duration);
}

Tween SceneObject::moveXTo(float worldX, Seconds duration) const {
    // The zero merely fills the axis that Axes::X leaves out.
    return tween(&SceneObject::position, &SceneObject::setPosition, Tweens::Axes::X, {worldX, 0}, duration);
}

Tween SceneObject::moveYTo(float worldY, Seconds duration) const {
    return tween(&SceneObject::position, &SceneObject::setPosition, Tweens::Axes::Y, {0, worldY}, duration);
}

Tween SceneObject::localMoveTo(Vec2 local, Seconds duration) const {
    return tween(&SceneObject::localPosition, &SceneObject::setLocalPosition, Tweens::Axes::Both, local,
                 duration);
}

Tween SceneObject::localMoveXTo(float localX, Seconds duration) const {
    return tween(&SceneObject::localPosition, &SceneObject::setLocalPosition, Tweens::Axes::X, {localX, 0},
                 duration);
}

Tween SceneObject::localMoveYTo(float localY, Seconds duration) const {
    return tween(&SceneObject::localPosition, &SceneObject::setLocalPosition, Tweens::Axes::Y, {0, localY},
                 duration);
}

Tween SceneObject::scaleTo(Vec2 scale, Seconds duration) const {
    return tween(&SceneObject::scale, &SceneObject::setScale, Tweens::Axes::Both, scale, duration);
}

// Works by item, so it also ends tweens begun through other handles to the same object.
void SceneObject::killTweens() const {
    QQuickItem& subject = item();
    link->scene.tweens.killAll(&subject);
}

SceneObject SceneObject::instantiate(const SceneObject& parent) const {
    auto* blueprint = read(item(), "blueprint").value<QQmlComponent*>();
    QQuickItem& under = parent.item();
    // beginCreate holds back completion, so that the parents can be set before the new item's
    // bindings and completion handlers run.
    auto* made = blueprint ? qobject_cast<QQuickItem*>(blueprint->beginCreate(qmlContext(&item()))) : nullptr;
    if (!made)
        fail(item(), "has no blueprint of an item");
    // The first parent owns the item and deletes it with itself; the second places it in the
    // picture. Qt keeps the two apart, so both are needed.
    made->setParent(&under);
    made->setParentItem(&under);
    blueprint->completeCreate();
    return {link->scene, *made};
}

SceneObject SceneObject::child(std::string_view name) const {
    // Throws if nothing is found; holds() asks the same question without throwing.
    QQuickItem* found = view::findItem(item(), toQt(name));
    if (!found)
        fail(item(), "holds no object named \"" + std::string(name) + '"');
    return {link->scene, *found};
}

bool SceneObject::holds(std::string_view name) const {
    return view::findItem(item(), toQt(name)) != nullptr;
}

void SceneObject::destroy() const {
    QQuickItem& doomed = item();
    // Tweens are keyed by the address of an item, so they must end before the parts are deleted.
    view::forEachItem(doomed, [this](QQuickItem& part) { link->scene.tweens.killAll(&part); });
    // Takes effect at once: references to the item are invalid from here on, and other handles to
    // it turn false.
    delete &doomed;
}

// Judges an item by what it offers and not by its type. A signal is given with its brackets, as in
// "chosen()", a property by its bare name.
void SceneObject::expect(std::string_view kind, std::initializer_list<const char*> members) const {
    const QMetaObject& type = *item().metaObject();
    for (const char* member : members)
        if (type.indexOfProperty(member) < 0 && type.indexOfSignal(member) < 0)
            fail(item(), "is no " + std::string(kind) + ": it lacks " + member);
}

// Each call adds a relay of its own, so a second listener joins the first and does not replace it.
void SceneObject::listen(const char* signal, std::function<void()> listener) const {
    whenBuilt([signal = std::string(signal), listener = std::move(listener)](const SceneObject& object) {
        object.expect("control", {signal.c_str()});
        Scene& scene = object.link->scene;
        const auto* relay = new Relay(object.item(), [&scene, alive = scene.lifetime(), listener] {
            // The token is tested before the scene is touched, as the control may still signal
            // once the scene's lifetime has ended. contain keeps exceptions from passing through
            // Qt's signal delivery, which does not support them.
            if (!alive.expired())
                scene.engine.contain(listener);
        });
        // expect has just confirmed the signal, so the index is valid here.
        const QMetaObject& type = *object.item().metaObject();
        QObject::connect(&object.item(), type.method(type.indexOfSignal(signal.c_str())), relay,
                         relay->metaObject()->method(relay->metaObject()->indexOfSlot("fire()")));
    });
}

void SceneObject::whenBuilt(std::function<void(const SceneObject&)> use) const {
    // Unlike item(), this does not have an awaited object built; it leaves the use with the scene.
    // On an empty handle the use runs at once, and fails there if it needs the item.
    if (!link || link->awaited.empty()) {
        use(*this);
        return;
    }
    link->scene.whenBuilt(link->awaited, [&scene = link->scene, use = std::move(use)](QQuickItem& built) {
        use(SceneObject(scene, built));
    });
}

std::string Image::sprite() const {
    return read(item(), "art").toString().toStdString();
}

void Image::setSprite(std::string_view sprite) const {
    // The text is copied, because the caller's view may be gone when the queued write runs. The
    // other setters that take a view do the same.
    if (deferred("art", [sprite = std::string(sprite)](const SceneObject& object) {
            Image(object).setSprite(sprite);
        }))
        return;
    write(item(), "art", toQt(sprite));
}

void Image::setColor(std::string_view color) const {
    if (deferred("color",
                 [color = std::string(color)](const SceneObject& object) { Image(object).setColor(color); }))
        return;
    write(item(), "color", QColor(toQt(color)));
}

float Image::opacity() const {
    return static_cast<float>(item().opacity());
}

void Image::setOpacity(float opacity) const {
    // A deferred number is checked only when the write runs, so a bad one is reported then and not
    // to this caller.
    if (deferred("opacity", [opacity](const SceneObject& object) { Image(object).setOpacity(opacity); }))
        return;
    item().setOpacity(finite(item(), opacity));
}

std::string Text::text() const {
    return read(item(), "text").toString().toStdString();
}

void Text::setText(std::string_view text) const {
    if (deferred("text",
                 [text = std::string(text)](const SceneObject& object) { Text(object).setText(text); }))
        return;
    write(item(), "text", toQt(text));
}

void Text::setFont(std::string_view family) const {
    if (deferred("font",
                 [family = std::string(family)](const SceneObject& object) { Text(object).setFont(family); }))
        return;
    // The whole font is read and written back, so size and weight survive the change of family.
    auto font = read(item(), "font").value<QFont>();
    font.setFamily(toQt(family));
    write(item(), "font", font);
}

void Button::setEnabled(bool enabled) const {
    if (deferred("enabled", [enabled](const SceneObject& object) { Button(object).setEnabled(enabled); }))
        return;
    item().setEnabled(enabled);
}

float Slider::value() const {
    return read(item(), "value").toFloat();
}

void Slider::setValue(float value) const {
    // The number is checked first, as clamp would let NaN through. With a maximum of 1, a value of
    // 1.4 becomes 1.
    write(item(), "value", std::clamp(finite(item(), value), 0.0f, maximum()));
}

float Slider::maximum() const {
    return read(item(), "to").toFloat();
}

void Slider::setMaximum(float maximum) const {
    // A negative maximum becomes zero, which keeps the range that setValue clamps to valid.
    write(item(), "to", std::max(finite(item(), maximum), 0.0f));
    // Brings the old value into the new range: 8 becomes 5 when the maximum drops to 5.
    setValue(value());
}

void InputField::setEditable(bool editable) const {
    if (deferred("readOnly",
                 [editable](const SceneObject& object) { InputField(object).setEditable(editable); }))
        return;
    // The property states the opposite of the argument, hence the negation.
    write(item(), "readOnly", !editable);
}

void InputField::focus() const {
    item().forceActiveFocus();
}

void List::setEntries(const std::vector<Entry>& entries) const {
    // The entries are copied into the queue, so the caller may change its own afterwards.
    if (deferred("entries", [entries](const SceneObject& object) { List(object).setEntries(entries); }))
        return;
    // As a script's own array, which a delegate can index without the whole being converted again.
    QJSEngine& scripts = *qmlEngine(&item());
    QJSValue array = scripts.newArray(entries.size());
    for (quint32 index = 0; const Entry& entry : entries) {
        QJSValue object = scripts.newObject();
        object.setProperty("art", toQt(entry.art));
        object.setProperty("text", toQt(entry.text));
        array.setProperty(index++, object);
    }
    write(item(), "entries", QVariant::fromValue(array));
}

void List::onChosen(std::function<void(int)> listener) const {
    // The signal carries no argument, so the row is read from the list's "choice" when it fires.
    listen("chosen()",
           [list = *this, listener = std::move(listener)] { listener(read(list.item(), "choice").toInt()); });
}

namespace {

template <class Link>
view::Param& bound(const Link& link) {
    // Covers both a default handle and one whose parameter was deleted with its model.
    if (!link || !link->parameter)
        throw std::runtime_error("a handle is not bound to a model parameter");
    return *link->parameter;
}

} // namespace

float Parameter::value() const {
    return static_cast<float>(bound(link).value());
}

void Parameter::set(float value) const {
    bound(link).drive(finite(bound(link), value));
}

Parameter Model::parameter(std::string_view id) const {
    // The cast is unchecked and relies on the item being a Rig, which is what check() establishes.
    // The same holds for hasParameter.
    view::Param* found = static_cast<view::Rig&>(item()).parameter(toQt(id));
    if (!found)
        fail(item(), "has no parameter \"" + std::string(id) + '"');
    Parameter handle;
    handle.link = std::make_shared<Parameter::Link>(Parameter::Link{found});
    return handle;
}

bool Model::hasParameter(std::string_view id) const {
    // Lets a caller ask about an optional parameter first, since parameter() throws when it is
    // missing.
    return static_cast<view::Rig&>(item()).parameter(toQt(id)) != nullptr;
}

void Model::check(const SceneObject& object) {
    // Calling item() has an awaited object built, so a wrong type shows at once.
    if (!qobject_cast<view::Rig*>(&object.item()))
        fail(object.item(), "is not a Rig");
}

void Model::setTexture(std::string_view texture) const {
    write(item(), "texture", toQt(texture));
}

void Model::setFloat(const char* name, float value) const {
    // The name must be a property of the Rig; an unknown one throws in write.
    write(item(), name, finite(item(), value));
}

void Model::setBool(const char* name, bool value) const {
    write(item(), name, value);
}

} // namespace morqi

#include "Handles.moc"
