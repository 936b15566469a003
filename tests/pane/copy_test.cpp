// Copying from the pane: the clipboard gives the selected text as it was when copied, in both the forms asked
// for, and holds the document's bytes (shared, not copied) only until it lets the text go.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "shown_pane.h"
#include "ui/pane/text_pane.h"
#include "ui/pane/windows1252.h"

namespace {

// Every byte of the code page, and ASCII runs around the eight bytes the encoder looks at together, with a
// byte above 0x7F at every place in them.
TEST(Windows1252AsUtf8, EncodesEveryByteAsQtEncodesItsCharacter) {
    std::string every;
    for (int byte = 0; byte < 256; ++byte) every += static_cast<char>(byte);
    std::vector<std::string> cases = {"", every, every.substr(0x80) + every.substr(0, 0x80)};
    for (const std::size_t length : {1, 7, 8, 9, 16, 17}) {
        cases.push_back(std::string(length, 'a'));
        for (std::size_t at = 0; at < length; ++at) {
            std::string bytes(length, 'k');
            bytes[at] = at % 2 ? '\x80' : '\xE9';
            cases.push_back(bytes);
        }
    }
    for (const std::string& bytes : cases) {
        const QByteArray expected = DecodeWindows1252(bytes).toUtf8();
        ASSERT_EQ(Utf8SizeOfWindows1252(bytes), static_cast<std::size_t>(expected.size())) << bytes;
        std::string encoded(static_cast<std::size_t>(expected.size()), '\0');
        const char* end = EncodeWindows1252AsUtf8(encoded.data(), bytes);
        EXPECT_EQ(end, encoded.data() + encoded.size()) << bytes;
        EXPECT_EQ(QByteArray::fromStdString(encoded), expected) << bytes;
    }
}

// A file as read: CR LF breaks, characters above 0x7F (the euro sign, a byte the code page leaves undefined,
// é, curly quotes, ÿ) and an empty line.
const std::string kFile = "[Visual]\r\nBloom=True\r\nName=\x80\x81\xE9\x93q\x94\xFF\r\n\r\nUseVsync=False\r\n";
const char16_t kFileText[] = u"[Visual]\nBloom=True\nName=\u20AC\u0081\u00E9\u201Cq\u201D\u00FF\n\nUseVsync=False";

class CopyTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ShowAsMemo1(pane_));
        pane_.setFocus();
        document_.SetText(kFile);
    }
    void TearDown() override { QApplication::clipboard()->clear(); }

    // The clipboard gives text, in both forms, and offers no other form.
    static void ExpectClipboardGives(const QString& text, const char* what) {
        const QMimeData* data = QApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr) << what;
        EXPECT_EQ(data->formats(), QStringList{"text/plain"}) << what;
        EXPECT_EQ(data->text(), text) << what;
        EXPECT_EQ(data->data(QStringLiteral("text/plain")), text.toUtf8()) << what;
        EXPECT_EQ(QApplication::clipboard()->text(), text) << what;
    }

    TextDocument document_;
    TextPane pane_{document_};
};

TEST_F(CopyTest, GivesTheSelectionAsItWasWhenCopiedWhateverTheDocumentDoesNext) {
    struct Case {
        const char* what;
        TextPosition anchor, caret;
        const char16_t* text;
    };
    const Case cases[] = {
        {"inside one line", {1, 6}, {1, 10}, u"True"},
        {"inside one line, selected backwards", {1, 10}, {1, 6}, u"True"},
        {"across lines", {0, 1}, {1, 5}, u"Visual]\nBloom"},
        {"ending at a line end", {0, 0}, {0, 8}, u"[Visual]"},
        {"from a line end over an empty line", {2, 12}, {4, 3}, u"\n\nUse"},
        {"characters above 0x7F", {2, 5}, {2, 12}, u"\u20AC\u0081\u00E9\u201Cq\u201D\u00FF"},
        {"all", {0, 0}, {4, 14}, kFileText},
    };
    for (const Case& c : cases) {
        document_.SetText(kFile);
        pane_.Select(c.anchor, c.caret);
        QTest::keyClick(&pane_, Qt::Key_C, Qt::ControlModifier);
        const QString text = QString::fromUtf16(c.text);
        ExpectClipboardGives(text, c.what);
        document_.Put(1, "Bloom=FALSE");
        document_.SetValues("Name", "x");
        document_.Delete(0);
        ExpectClipboardGives(text, c.what);
        document_.SetText(std::string("[Other]\r\nBloom=False\r\n"));
        ExpectClipboardGives(text, c.what);
    }
}

TEST_F(CopyTest, CopiesAllAsSelectAllSelectsIt) {
    document_.Put(1, "Bloom=\xE9");  // a line rewritten since the file was read is copied too
    QTest::keyClick(&pane_, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&pane_, Qt::Key_C, Qt::ControlModifier);
    QString text = QString::fromUtf16(kFileText);
    text.replace(QStringLiteral("Bloom=True"), QString::fromUtf16(u"Bloom=\u00E9"));
    ExpectClipboardGives(text, "all");
    document_.Clear();
    ExpectClipboardGives(text, "all, the document emptied");
}

TEST_F(CopyTest, AnEmptySelectionCopiesNothing) {
    QApplication::clipboard()->setText(QStringLiteral("before"));
    pane_.Select({1, 3}, {1, 3});
    QTest::keyClick(&pane_, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "before");
}

// The clipboard shares the document's bytes: they stay after the document has other lines, and go once the
// clipboard lets the text go, whether cleared or given other text.
TEST_F(CopyTest, TheClipboardHoldsTheCopiedBytesUntilItLetsThemGo) {
    const std::weak_ptr<const Bytes> first = document_.SharedBytes();
    ASSERT_FALSE(first.expired());
    QTest::keyClick(&pane_, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&pane_, Qt::Key_C, Qt::ControlModifier);
    document_.SetText(std::string("[Other]\r\n"));
    EXPECT_FALSE(first.expired()) << "the clipboard still holds the copied bytes";
    ExpectClipboardGives(QString::fromUtf16(kFileText), "the first file");
    QApplication::clipboard()->clear();
    EXPECT_TRUE(first.expired()) << "cleared, the clipboard let the bytes go";

    const std::weak_ptr<const Bytes> second = document_.SharedBytes();
    QTest::keyClick(&pane_, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&pane_, Qt::Key_C, Qt::ControlModifier);
    document_.SetText(std::string("[Third]\r\n"));
    ASSERT_FALSE(second.expired());
    QApplication::clipboard()->setText(QStringLiteral("other text"));
    EXPECT_TRUE(second.expired()) << "given other text, the clipboard let the bytes go";
}

// What was copied outlives the pane and its document.
TEST(CopyOutlivingThePane, TheClipboardStillGivesTheTextOnceThePaneAndItsDocumentAreGone) {
    std::weak_ptr<const Bytes> bytes;
    {
        TextDocument document;
        TextPane pane(document);
        document.SetText(kFile);
        bytes = document.SharedBytes();
        pane.Select({1, 0}, {2, 7});
        pane.copy();
    }
    EXPECT_FALSE(bytes.expired());
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf16(u"Bloom=True\nName=\u20AC\u0081"));
    QApplication::clipboard()->clear();
    EXPECT_TRUE(bytes.expired());
}

}  // namespace
