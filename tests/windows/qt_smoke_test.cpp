// Shows a window with a label and exits 0 when Qt found a platform plugin and a font that gives
// the label's text a width. With --font FAMILY, the label's font must also be that family. Exits 1
// otherwise, saying what it found.
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const qsizetype fontOption = arguments.indexOf(QStringLiteral("--font"));
    const QString expectedFamily = fontOption > 0 ? arguments.value(fontOption + 1) : QString();

    QWidget window;
    auto* label = new QLabel(QStringLiteral("Prismvale"), &window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(label);
    window.show();
    QApplication::processEvents();

    // Without a font, Qt still draws text, as empty boxes that have a width; an empty font list
    // gives that away.
    const qsizetype families = QFontDatabase::families().size();
    const int width = label->fontMetrics().horizontalAdvance(label->text());
    const QString family = QFontInfo(label->font()).family();
    std::fprintf(stderr, "platform %s, %lld font families, label font %s, text width %d px\n",
                 qPrintable(QApplication::platformName()), static_cast<long long>(families),
                 qPrintable(family), width);
    const bool familyAsExpected = expectedFamily.isEmpty() || family == expectedFamily;
    return families > 0 && width > 0 && window.isVisible() && familyAsExpected ? 0 : 1;
}
