// Memo1 in the window: what a setting's control repaints of it, and the wait while a chosen file is read.
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>

#include <optional>

#include "support/lines_of.h"
#include "support/paint_counter.h"
#include "ui/pane/text_pane.h"
#include "ui/window/file_dialog.h"
#include "window_fixture.h"

namespace {

// Memo1 in the window: a rewrite by a setting's control repaints only the pane's row of that line.
using WindowPaneTest = WindowTest;

TEST_F(WindowPaneTest, UntickingASettingRepaintsOneRowOfThePane) {
    Read(GoodSettings());
    QApplication::processEvents();
    PaintCounter counter(form_->Memo1->viewport());
    ShowPageOf(form_->ckbx_Bloom);
    counter.areas.clear();
    form_->ckbx_Bloom->click();
    QApplication::processEvents();
    const int bloom = form_->DocumentLines().IndexOfName("Bloom");
    EXPECT_EQ(PaneLine(bloom), "Bloom=FALSE");
    ASSERT_EQ(counter.areas.size(), 1u);
    EXPECT_EQ(counter.areas[0], form_->Memo1->RowRect(bloom));
}

// Reading a chosen file and its settings may take a while: the wait cursor shows from the dialog's close until
// the event loop runs again, that is until the work is done.
TEST_F(WindowPaneTest, AChosenFileShowsTheWaitCursorUntilTheWorkIsDone) {
    OpenDialog::setNextFileName(QString());
    EXPECT_EQ(form_->ChooseFile(), std::nullopt);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "a cancelled dialog starts no work";
    OpenDialog::setNextFileName(QStringLiteral("/games/Config/UTEngine.ini"));
    ASSERT_TRUE(form_->ChooseFile().has_value());
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QApplication::processEvents();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The wait cursor is made ready once the window has painted, shown and taken away in one go: the painted window
// shows the usual cursor, and the first Save still shows the wait cursor until its work is done.
TEST_F(WindowPaneTest, TheWaitCursorMadeReadyAfterTheFirstPaintLeavesTheUsualCursor) {
    Read(GoodSettings());
    form_->repaint();
    QApplication::processEvents();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the painted window looks busy";
    std::optional<Qt::CursorShape> duringSave;
    QObject::connect(form_->btnSave, &QPushButton::clicked, form_, [&] {
        if (QGuiApplication::overrideCursor() != nullptr) duringSave = QGuiApplication::overrideCursor()->shape();
    });
    QTest::mouseClick(form_->btnSave, Qt::LeftButton);
    EXPECT_EQ(duringSave, Qt::WaitCursor);
    QApplication::processEvents();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The document is the window's own: the file commands read and replace it through FileWindow, the
// settings rewrite its lines, Memo1 shows it, and the message pane keeps lines of its own.
TEST_F(WindowPaneTest, TheDocumentIsTheWindowsOwnAndMemo1ShowsIt) {
    Read(GoodSettings());
    EXPECT_EQ(&form_->Document(), &form_->DocumentLines());
    EXPECT_EQ(&form_->Memo1->Lines(), &form_->DocumentLines());
    EXPECT_NE(&form_->MessageLines(), &form_->DocumentLines());
    form_->ShowDocument("/games/UTEngine.ini", ListOf({"[PictureOptions]", "Bloom=False"}), "shown");
    ASSERT_EQ(form_->Document().Count(), 2);
    EXPECT_EQ(PaneLine(0), "[PictureOptions]");
    const std::string read(form_->Document().Strings(1));
    EXPECT_EQ(PaneLine(1).toStdString(), read);
    ShowPageOf(form_->ckbx_Bloom);
    form_->ckbx_Bloom->click();
    const std::string rewritten(form_->Document().Strings(1));
    EXPECT_NE(rewritten, read);
    EXPECT_EQ(PaneLine(1).toStdString(), rewritten);
}

// What Memo1 copied is what is pasted: neither a setting's rewrite of a copied line nor a load of another file
// reaches the clipboard.
TEST_F(WindowPaneTest, WhatMemo1CopiedStaysThroughARewriteAndALoad) {
    Read(GoodSettings());
    Activate();
    form_->Memo1->setFocus();
    QTest::keyClick(form_->Memo1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(form_->Memo1, Qt::Key_C, Qt::ControlModifier);
    const QString copied = form_->Memo1->toPlainText();
    const std::string bloom = LineOf("Bloom");
    ASSERT_TRUE(copied.contains(QString::fromStdString(bloom)));
    auto expectCopied = [&](const char* after) {
        const QMimeData* data = QApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr) << after;
        EXPECT_EQ(data->text(), copied) << after;
        EXPECT_EQ(data->data(QStringLiteral("text/plain")), copied.toUtf8()) << after;
    };
    expectCopied("copied");
    ShowPageOf(form_->ckbx_Bloom);
    form_->ckbx_Bloom->click();
    ASSERT_NE(LineOf("Bloom"), bloom);
    expectCopied("Bloom unticked");
    form_->ShowDocument("/games/UTEngine.ini", ListOf({"[PictureOptions]", "Bloom=False"}), "shown");
    ASSERT_EQ(form_->Memo1->toPlainText(), "[PictureOptions]\nBloom=False");
    expectCopied("another file loaded");
    QApplication::clipboard()->clear();
}

// Memo1 paints each row's letters where Qt's own layout puts them: the pane as painted is, pixel for pixel, the
// same lines laid out by QTextLayout in the pane's font and drawn at the rows' places.
TEST_F(WindowPaneTest, ItsRowsArePaintedAsQtLaysTheirTextOut) {
    Read({"AlbumDir=..\\Pics", "[PictureOptions]", "OnlyStreamInTextures=False", "ShadowFilterQualityBias=-1",
          "Quality-Bloom (-1 to 1) C:\\Games\\Config\\UTEngine.ini"});
    form_->btnLoad->setFocus();  // no caret in the pane
    QApplication::processEvents();
    QWidget* viewport = form_->Memo1->viewport();
    const QImage painted = viewport->grab().toImage();
    QImage laidOut(painted.size(), painted.format());
    laidOut.setDevicePixelRatio(painted.devicePixelRatio());
    laidOut.fill(viewport->palette().color(QPalette::Base));
    QPainter painter(&laidOut);
    painter.setPen(viewport->palette().color(QPalette::Text));
    for (int line = 0; line < form_->DocumentLines().Count(); ++line) {
        QTextLayout layout(PaneLine(line), form_->Memo1->font(), viewport);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        layout.draw(&painter, QPointF(TextPane::kMargin, form_->Memo1->RowRect(line).top()));
    }
    painter.end();
    int differing = 0;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x) differing += painted.pixel(x, y) != laidOut.pixel(x, y);
    EXPECT_EQ(differing, 0) << "pixels unlike Qt's layout at " << painted.devicePixelRatio();
}

}  // namespace
