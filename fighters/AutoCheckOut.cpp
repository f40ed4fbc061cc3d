/*
 * Reparents its own object between a fighter's root and head, setting a fixed local position after
 * each move.
 */
#include "fighters/AutoCheckOut.h"

#include "engine/core/GameObject.h"
#include "frame/Vocabulary.h"

void AutoCheckOut::start() {
    // Remembered now, because after a move to the head parent() no longer gives the root.
    _parent = gameObject().parent();
    headPlayer = _parent ? _parent->findChild(names::HeadPlayer) : nullptr;
}

void AutoCheckOut::_findParentHead() {
    engine::GameObject* head = headPlayer.get();
    if (!head) return;
    gameObject().setParent(head);
    transform().setLocalPosition({0.0f, 0.0f, 0.0f});
}

void AutoCheckOut::findParentPlayer() {
    engine::GameObject* root = _parent.get();
    if (!root) return;
    gameObject().setParent(root);
    transform().setLocalPosition({0.0f, -2.71f, 0.0f});
}
