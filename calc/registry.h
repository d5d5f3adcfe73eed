// The records of one family of screens (the conversion quantities, the
// figures, the solids...), each under a name of its own. A record file
// registers its record where it defines it; the family's screens and tests
// look records up by name, or go through all of them, and nothing else lists
// them. A record is built the first time it is asked for. No widgets.
//
// A family's record library is linked whole (see kalkort_records in the top
// CMakeLists), so that every registration is part of the program even though
// no code names the record's file.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>
#include <memory>
#include <vector>

namespace calc {

template <typename Record>
class Registry
{
public:
    using Build = Record (*)();

    // Adds a record under `name` (a literal that lives as long as the program).
    static void add(const char *name, Build build) { entries().push_back({name, build, nullptr}); }

    // The record named `name`; a name nobody registered is a fault of the program.
    static const Record &get(const char *name)
    {
        for (Entry &entry : entries())
            if (qstrcmp(entry.name, name) == 0) {
                if (!entry.record)
                    entry.record = std::make_unique<const Record>(entry.build());
                return *entry.record;
            }
        qFatal("no record named %s", name);
    }

    // The names of every record, sorted.
    static std::vector<const char *> names()
    {
        std::vector<const char *> names;
        for (const Entry &entry : entries())
            names.push_back(entry.name);
        std::sort(names.begin(), names.end(), [](const char *a, const char *b) { return qstrcmp(a, b) < 0; });
        return names;
    }

private:
    struct Entry {
        const char *name;
        Build build;
        std::unique_ptr<const Record> record;
    };
    // Made on first use, so that registrations may run in any order at start.
    static std::vector<Entry> &entries()
    {
        static std::vector<Entry> list;
        return list;
    }
};

// Registers a record while the program starts: one object of this type per
// record, in the record's own file.
template <typename Record>
struct Registration {
    Registration(const char *name, typename Registry<Record>::Build build) { Registry<Record>::add(name, build); }
};

}  // namespace calc
