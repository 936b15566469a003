#pragma once

#include <QTest>

#include "pane_font.h"
#include "ui/pane/text_pane.h"

// Shows the pane as Memo1 is, in the window's font and at its size; whether it came on screen.
inline bool ShowAsMemo1(TextPane& pane) {
    pane.setFont(PaneFont());
    pane.resize(337, 377);
    pane.show();
    return QTest::qWaitForWindowExposed(&pane);
}
