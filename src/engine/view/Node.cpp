/*
 * Turns a centre measured from the parent's centre into the top-left position that Qt works with,
 * and draws the scale as a transform that leaves position and size alone. Once a centre has been
 * given, the position is worked out again when the node's size, its parent or the parent's size
 * changes; until then `local` reads the centre back from the layout.
 */
#include "engine/view/Node.h"

#include <QMatrix4x4>

namespace morqi::view {

/// Scales a node about its centre.
class Node::Scaling : public QQuickTransform {
public:
    explicit Scaling(Node& node) : QQuickTransform(&node), node(node) { appendToItem(&node); }

    using QQuickTransform::update;

    // The calls reach a point in reverse: the centre is moved to zero, the point is scaled, and
    // the centre is moved back. A given scale of 3 on a node drawn at 2 makes a factor of 1.5.
    void applyTo(QMatrix4x4* matrix) const override {
        const QVector3D centre(node.boundingRect().center());
        const QVector2D factors(QPointF(node.scaleX(), node.scaleY()) / node.drawnScale);
        matrix->translate(centre);
        matrix->scale(factors.x(), factors.y());
        matrix->translate(-centre);
    }

private:
    Node& node;
};

Node::~Node() {
    // An item leaves its parent in its own destructor, when it is a node no longer.
    disconnect(this, &QQuickItem::parentChanged, this, &Node::followParent);
}

QPointF Node::local() const {
    if (placement || !parentItem())
        return placement.value_or(QPointF());
    const QPointF offset = position() + boundingRect().center() - parentItem()->boundingRect().center();
    return {offset.x(), -offset.y()};
}

void Node::setLocal(QPointF position) {
    if (placement == position)
        return;
    const bool first = !placement;
    placement = position;
    if (first && isComponentComplete())
        followParent();
    place();
    emit localChanged();
}

void Node::componentComplete() {
    QQuickItem::componentComplete();
    if (placement) {
        followParent();
        place();
    }
}

// Setting the position in `place` comes back through here, and the size test ends that loop.
void Node::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() == before.size())
        return;
    place();
    if (scaling)
        scaling->update();
}

void Node::place() {
    if (placement && parentItem())
        setPosition(parentItem()->boundingRect().center() - boundingRect().center() +
                    QPointF(placement->x(), -placement->y()));
}

void Node::followParent() {
    // This runs again at each change of parent, so the connections are unique to keep one change
    // from calling a slot twice.
    connect(this, &QQuickItem::parentChanged, this, &Node::followParent, Qt::UniqueConnection);
    if (!parentItem())
        return;
    connect(parentItem(), &QQuickItem::widthChanged, this, &Node::place, Qt::UniqueConnection);
    connect(parentItem(), &QQuickItem::heightChanged, this, &Node::place, Qt::UniqueConnection);
    place();
}

void Node::applyScale() {
    if (!scaling)
        scaling = new Scaling(*this);
    scaling->update();
    emit scalingChanged();
}

} // namespace morqi::view
