#pragma once
// A planner as one JSON object, for the headless export and import. Keys:
// name1, name2, titleBarMode, startDate (yyyymmdd, the planner's Monday),
// weekCount, quickBackupOn, quickBackupFilePath, showInits, printAction,
// printGroups, employeeTypeDescriptions (5 strings), nameLines (objects with
// group, name, initials, employeeType, workStartDate, workFinishDate,
// birthDate, each trimmed), colouredLabels, meetings (letter, description),
// notes (row, column, text with CR LF line breaks), gridDataRows.

#include "planner.h"

#include <QByteArray>
#include <QDate>
#include <QJsonObject>
#include <QString>

namespace yw {

QJsonObject PlannerToJson(const Planner &planner);

// Builds the planner a JSON document describes. Refuses, with a reason naming
// the offending key, invalid JSON, missing or unknown keys, wrong types, and
// anything the planner file layout cannot carry or the program would refuse
// on opening: line breaks in one-line values, separators inside fields, a
// value read back as a label, characters outside Windows-1252, over-long
// fields, a start date that is not yyyymmdd or lies after today, grid rows
// of the wrong number or length, notes off the grid or two on one cell,
// more than ten labels or meetings.
bool PlannerFromJson(const QByteArray &json, const QDate &today, Planner &out, QString &error);

} // namespace yw
