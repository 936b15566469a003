/*
 * Builds Qt's file dialog lazily, on the first Execute or Dialog call, and keeps it, so each later
 * run reuses its filter and folder. Before each modal run, Execute points the dialog at the
 * initial folder and the last confirmed name, then turns the chosen path into the file commands'
 * form. A pending test name, held in one slot shared by every OpenDialog, replaces a whole run
 * once.
 */
#include "ui/window/file_dialog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFileInfo>

#include "ui/shell/native.h"

namespace {

// Set by setNextFileName and cleared by the next Execute of any instance, so it covers exactly one
// run.
std::optional<QString> nextFileName;

}  // namespace

OpenDialog::OpenDialog(QWidget* parent) : QObject(parent), window_(parent), initialDir_(DesignInitialDir()) {}

OpenDialog::~OpenDialog() { delete dialog_; }

QFileDialog& OpenDialog::Dialog() {
    if (!dialog_) {
        dialog_ = new QFileDialog(window_);
        dialog_->setOption(QFileDialog::DontUseNativeDialog, !UsesSystemFileDialog());
        dialog_->setOption(QFileDialog::HideNameFilterDetails, true);
        dialog_->setAcceptMode(QFileDialog::AcceptOpen);
        dialog_->setFileMode(QFileDialog::AnyFile);  // no check that a typed file exists
        dialog_->setNameFilters(Filters());
        // Filters() builds its list once, so this selects the UTEngine.ini entry only when the
        // dialog is built; later runs keep whatever filter the dialog then holds.
        dialog_->selectNameFilter(Filters().first());
        dialog_->setDirectory(QDir::homePath());
        // The typed name's completion list in Qt's own dialog is a window of its own, which Qt leaves up when
        // the dialog closes under it: it goes with the dialog.
        connect(dialog_, &QDialog::finished, dialog_, [dialog = dialog_.data()] {
            for (QCompleter* completer : dialog->findChildren<QCompleter*>())
                if (QAbstractItemView* list = completer->popup()) list->hide();
        });
    }
    return *dialog_;
}

const QStringList& OpenDialog::Filters() {
    static const QStringList filters = {QStringLiteral("UTEngine.ini (UTEngine.ini)"), QStringLiteral("*.ini (*.ini)"),
                                        QStringLiteral("All (%1)").arg(AllFilesPattern())};
    return filters;
}

void OpenDialog::SetInitialDir(const std::string& folder) { initialDir_ = folder; }

void OpenDialog::setNextFileName(const QString& fileName) { nextFileName = fileName; }

std::optional<std::string> OpenDialog::Execute() {
    if (nextFileName) {
        const QString name = *nextFileName;
        // Cleared before the empty test, so an empty name (a simulated Cancel) is used up as well.
        nextFileName.reset();
        if (name.isEmpty()) return std::nullopt;
        return PathOfText(name);
    }
    QFileDialog& dialog = Dialog();
    if (!initialDir_.empty()) {
        const QString folder = PathText(initialDir_);
        // A folder that does not exist leaves the dialog in the folder it already shows, the home
        // folder on its first run.
        if (QFileInfo(folder).isDir()) dialog.setDirectory(folder);
    }
    if (!lastConfirmedName_.isEmpty()) dialog.selectFile(lastConfirmedName_);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return std::nullopt;
    // Only the bare name is kept, and selectFile puts it into whatever folder the next run opens.
    lastConfirmedName_ = QFileInfo(chosen.first()).fileName();
    return PathOfText(QDir::toNativeSeparators(chosen.first()));
}
