// The members of the control's dispatch interface: ids, names, kinds and
// parameters, and the coercion of host values to parameter types.
#pragma once

#include <zorvtoolbar/zorvtypes.h>

#include <QString>
#include <QVariant>

namespace Zorv {

enum class ArgType { None, Int16, Int32, Text, Bool, Any, Picture };

struct ParamSpec {
    ArgType type = ArgType::None;
    bool optional = false;
    qint32 defaultValue = 0;   // the optional parameters all default to numbers
};

struct MemberSpec {
    qint32 id;
    const char *name;
    bool method;
    bool get;
    bool let;
    ArgType valueType;        // property type, or None for methods
    ParamSpec params[3];      // method parameters; type None ends the list

    int paramCount() const;
};

const MemberSpec *findMember(qint32 id);
const MemberSpec *findMember(const QString &name);

// Coerces a host value to a parameter type, as an automation host would:
// numbers, numeric texts and booleans convert to each other. Returns 0 or
// the error number (13 type mismatch, 6 overflow).
qint32 coerce(const QVariant &value, ArgType type, QVariant *out);

} // namespace Zorv
