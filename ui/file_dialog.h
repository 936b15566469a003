#pragma once

#include <QFileDialog>
#include <QString>

#include <optional>
#include <string>

// The window's one file-open dialog (TOpenDialog OpenDialog1): Qt's own dialog, not the desktop's, kept for
// the window's life so each run starts with the filter and file name confirmed last. Filters shown
// "UTEngine.ini", "*.ini" and "All" (patterns hidden; "All" matches every file), the first selected at
// first; no default suffix is forced; a typed name of a missing file is returned as typed. Paths are the
// file system's bytes.
class OpenDialog final : public QFileDialog {
    Q_OBJECT
public:
    explicit OpenDialog(QWidget* parent = nullptr);

    // The folder the next run starts in (InitialDir); the user's home folder until it is set.
    void SetInitialDir(const std::string& folder);
    const std::string& InitialDir() const { return initialDir_; }

    // Runs the dialog modally: the chosen file's full path, or nothing when the user cancelled.
    std::optional<std::string> Execute();

    // Test seam: the next Execute shows nothing and gives this name, or nothing (Cancel) when it is empty.
    static void setNextFileName(const QString& fileName);

    static const QStringList& Filters();

private:
    std::string initialDir_;
    QString lastConfirmedName_;
};
