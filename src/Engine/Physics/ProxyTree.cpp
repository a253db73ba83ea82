#include "Engine/Physics/ProxyTree.h"

namespace Furrow::Physics {

void ProxyTree::Place(Proxy& proxy) {
    if (proxy.Leaf && proxy.Leaf->volume.Contain(ToBullet(proxy.Enclosure))) return;
    // What has moved once will move again: with some slack, most of its moves leave the tree alone.
    const float slack = proxy.Leaf ? 0.3f : 0.001f;
    btDbvtVolume volume = ToBullet(Bounds{proxy.Enclosure.Min - slack, proxy.Enclosure.Max + slack});
    if (proxy.Leaf) {
        _tree.update(proxy.Leaf, volume);
    } else {
        proxy.Leaf = _tree.insert(volume, &proxy);
    }
}

void ProxyTree::Remove(Proxy& proxy) {
    _tree.remove(proxy.Leaf);
    proxy.Leaf = nullptr;
}

void ProxyTree::BalanceIfGrown() {
    // Objects entered row by row make a lopsided tree.
    if (_tree.m_leaves < _balancedAt + _balancedAt / 2) return;
    _tree.optimizeTopDown(8);
    _balancedAt = _tree.m_leaves;
}

} // namespace Furrow::Physics
