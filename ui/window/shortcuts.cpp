#include "ui/window/shortcuts.h"

#include <QAbstractButton>
#include <QShortcut>
#include <QTabWidget>
#include <QWidget>

#include <functional>

namespace {

void Bind(QWidget& window, const QKeySequence& keys, bool repeats, const std::function<void()>& action) {
    auto* shortcut = new QShortcut(keys, &window);
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setAutoRepeat(repeats);
    QObject::connect(shortcut, &QShortcut::activated, &window, action);
}

void TurnPage(QTabWidget& pages, int step) {
    const int count = pages.count();
    if (count > 0) pages.setCurrentIndex((pages.currentIndex() + step + count) % count);
}

}  // namespace

void AddShortcuts(QWidget& window, QAbstractButton& load, QAbstractButton& save, QTabWidget& pages) {
    // A held key opens, saves or closes once; pages may turn on the key's repeat.
    Bind(window, QKeySequence(Qt::CTRL | Qt::Key_O), false, [&load] { load.click(); });
    Bind(window, QKeySequence(Qt::CTRL | Qt::Key_S), false, [&save] {
        if (save.isEnabled()) save.click();
    });
    Bind(window, QKeySequence(Qt::CTRL | Qt::Key_Q), false, [&window] { window.close(); });
    // Qt tries a Shift+Backtab key, as the system reports Shift+Tab, as Shift+Tab as well.
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)})
        Bind(window, keys, true, [&pages] { TurnPage(pages, 1); });
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)})
        Bind(window, keys, true, [&pages] { TurnPage(pages, -1); });
}
