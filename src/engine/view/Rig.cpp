#include "engine/view/Rig.h"

namespace morqi::view {
namespace {

/// The momentary parameters that a rule holds away from their rest.
std::vector<Param*> held;

} // namespace

Param::~Param() {
    std::erase(held, this);
}

void Param::setValue(qreal value) {
    if (value == current)
        return;
    const bool wasOn = on();
    current = value;
    emit valueChanged();
    if (on() != wasOn)
        emit onChanged();
}

void Param::drive(qreal value) {
    if (momentary && std::ranges::find(held, this) == held.end())
        held.push_back(this);
    driven = true;
    setValue(value);
}

void Param::releaseUndriven() {
    std::erase_if(held, [](Param* parameter) {
        if (std::exchange(parameter->driven, false))
            return false;
        parameter->setValue(parameter->rest);
        return true;
    });
}

Param* Rig::parameter(const QString& name) {
    // Parameters that a repeater makes appear late, so a miss looks again.
    if (!parameters.contains(name))
        collect(*this);
    return parameters.value(name);
}

void Rig::collect(QObject& object) {
    auto* item = qobject_cast<QQuickItem*>(&object);
    for (QObject* child : object.children()) {
        if (auto* parameter = qobject_cast<Param*>(child)) {
            if (parameters.value(parameter->id(), parameter) != parameter)
                qWarning("Rig: the parameter %s is declared twice", qPrintable(parameter->id()));
            parameters.insert(parameter->id(), parameter);
        } else if (!child->isQuickItemType()) {
            collect(*child);
        }
    }
    if (item)
        for (QQuickItem* child : item->childItems())
            if (!qobject_cast<Rig*>(child))
                collect(*child);
}

void Rig::setPose(const QVariantMap& pose) {
    posed = pose;
    if (isComponentComplete())
        strike(posed);
    emit poseChanged();
}

void Rig::componentComplete() {
    Node::componentComplete();
    if (posed.isEmpty())
        return;
    // A rig is complete before the repeaters inside it are. So it poses a moment later, or just before it
    // is drawn if that comes first.
    poseIsDue = true;
    QMetaObject::invokeMethod(this, &Rig::updatePolish, Qt::QueuedConnection);
    polish();
}

void Rig::updatePolish() {
    if (std::exchange(poseIsDue, false))
        strike(posed);
}

void Rig::strike(const QVariantMap& pose) {
    for (const auto& [name, value] : std::exchange(beforePose, {}).asKeyValueRange())
        parameter(name)->setValue(value.toReal());
    for (const auto& [name, value] : pose.asKeyValueRange()) {
        if (Param* target = parameter(name)) {
            beforePose.insert(name, target->value());
            target->setValue(value.toReal());
        } else {
            qWarning("Rig: no parameter named %s", qPrintable(name));
        }
    }
}

} // namespace morqi::view
