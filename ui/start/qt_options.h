#pragma once

#include <QString>
#include <QStringList>

// Qt's own command-line options, which the application object takes out of the arguments. Prismvale reads its
// command line before that object exists, so that the help, the version and a mistake need no display; it
// leaves Qt's options out itself, each with its value, as Qt takes them.

struct ProgramArguments {
    QStringList own;        // the program's name, then every argument that is not Qt's, in order
    QString missingValue;   // a Qt option given last without the value it takes ("-style"), else empty
    QString platform;       // the value of Qt's -platform option, the last one given, else empty
};

// Splits arguments (the program's name first). An option may start with one dash or two, as Qt allows; after
// "--" every argument is the program's.
ProgramArguments WithoutQtOptions(const QStringList& arguments);
