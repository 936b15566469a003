#pragma once

#include <QFileDialog>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>
#include <string>

// The window's one file-open dialog (TOpenDialog OpenDialog1), kept for the window's life. It is a light
// object until its first run: building Qt's file dialog reads its settings and the home folder, which
// would slow every start for a dialog most starts never show. The dialog built then is kept, so each later
// run starts with the filter and file name confirmed last. It is a plain QFileDialog, which Qt shows as the
// system's own dialog where the program uses that (ui/native.h: Windows' Explorer dialog), else as Qt's.
// Filters shown "UTEngine.ini", "*.ini" and "All" (patterns hidden; "All" matches every file), the first
// selected at first; no default suffix is forced; a typed name of a missing file is returned as typed (in a
// folder that exists, in Windows' dialog, which Qt always asks for one). Paths are held as the file commands
// hold them (ui/native.h).
class OpenDialog final : public QObject {
    Q_OBJECT
public:
    // The dialog, once built, is a dialog window of parent (the main window).
    explicit OpenDialog(QWidget* parent = nullptr);
    ~OpenDialog() override;

    // The folder the next run starts in (InitialDir): at first the design folder (C:\ on Windows; on POSIX
    // systems none, which starts in the user's home folder).
    void SetInitialDir(const std::string& folder);
    const std::string& InitialDir() const { return initialDir_; }

    // Runs the dialog modally: the chosen file's full path, or nothing when the user cancelled.
    std::optional<std::string> Execute();

    // Qt's dialog that Execute runs, built here when no run has built it yet.
    QFileDialog& Dialog();

    // Test seam: the next Execute shows nothing and gives this name, or nothing (Cancel) when it is empty.
    static void setNextFileName(const QString& fileName);

    static const QStringList& Filters();

private:
    QWidget* window_;
    // Owned by the window as its child; QPointer, as the window may delete it before this object goes.
    QPointer<QFileDialog> dialog_;
    std::string initialDir_;
    QString lastConfirmedName_;
};
