#pragma once
// The example planner file of the layout: 4 January 1999, four weeks, two
// people, ten labels, one meeting, one note; start date stored plain.

#include <QByteArray>
#include <QFile>
#include <gtest/gtest.h>

inline QByteArray exampleFile()
{
    QFile file(QStringLiteral(YEARWALL_TEST_DATA "/example.yrw"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}
