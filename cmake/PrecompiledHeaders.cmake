# Precompiled headers: nearly every file here reads the Qt Widgets headers, and parsing them again
# for each one was most of a cold build. Two headers are precompiled, each once per build folder:
#
#   program  the standard and Qt headers the sources share; made by `platform`, reused by every
#            other library and the console.
#   tests    the same, GoogleTest and QtTest, and last the refusal of Qt's test macros
#            (tests/support/NoQtTestMacros.h); made by `test_support`, reused by every target that
#            links it (test programs, the demo shop, the benchmarks).
#
# A precompiled header is only used by a compile with the flags it was made with (GCC checks it,
# and -Winvalid-pch, added by CMake, says so when it does not). Every target named here gets the
# same flags: the warnings, the sanitizers and the build type are set for the whole folder, the
# Qt targets bring -fPIC and their definitions to all of them, every target of the tests' kind
# takes the tests' optimisation level alike (refuse_qt_test_macros), and definitions of a target's own
# (the test programs' program paths) name nothing the headers use.
#
# The headers are listed in angle brackets (or quotes for our own, found through the include
# path), so CMake's generated header names no folder of this clone: a compile cache then serves a
# later clone too. Project headers stay out: they change often, and a change to one would make
# every file compile again.
#
# Off in the fuzz build (clang, flags of its own) unless asked for.

if(FUZZ)
  set(pch_default OFF)
else()
  set(pch_default ON)
endif()
option(PRECOMPILE_HEADERS "Precompile the shared standard, Qt and GoogleTest headers" ${pch_default})

set(console_program_headers
    <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <functional> <map> <memory> <mutex>
    <optional> <string> <utility> <vector>
    <QByteArray> <QColor> <QCoreApplication> <QDate> <QDateTime> <QDir> <QElapsedTimer> <QEvent>
    <QFile> <QFileInfo> <QHash> <QList> <QLocale> <QObject> <QPointer> <QRect> <QRegularExpression>
    <QString> <QStringList> <QStringView> <QTimer>
    <QApplication> <QGuiApplication> <QImage> <QKeyEvent> <QMouseEvent> <QPainter> <QPainterPath>
    <QPixmap> <QScreen>
    <QCheckBox> <QComboBox> <QDateEdit> <QHeaderView> <QLabel> <QLineEdit> <QListWidget>
    <QPlainTextEdit> <QRadioButton> <QScrollBar> <QWidget>)

# NoQtTestMacros.h last: the refusals replace Qt's own definitions of the macros, which QtTest's
# headers above have just made.
set(console_tests_headers
    ${console_program_headers}
    <gtest/gtest.h> <QTest> <QTemporaryDir> <QDeadlineTimer> <QSignalSpy> <QStandardPaths>
    [["support/NoQtTestMacros.h"]])

# `target` compiles with the `kind` ("program" or "tests") precompiled header: the first target of
# a kind makes it, the later ones reuse it.
function(console_precompiled_headers target kind)
  if(NOT PRECOMPILE_HEADERS)
    return()
  endif()
  get_property(maker GLOBAL PROPERTY console_pch_${kind})
  if(maker)
    target_precompile_headers(${target} REUSE_FROM ${maker})
  else()
    target_precompile_headers(${target} PRIVATE ${console_${kind}_headers})
    set_property(GLOBAL PROPERTY console_pch_${kind} ${target})
  endif()
endfunction()
