// What one click of a calculator screen shows, in order: messages, the new
// answer line (when the click changes it), then messages that follow the
// answer; and the answer's number as the line shows it, for the copy key.
#pragma once

#include "steps.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace calc {

struct Outcome {
    QStringList messages;
    std::optional<QString> answer;
    QStringList messagesAfter;
    // The number on the new answer line ("5000,00" of "Ответ: 5000,00  Грамм");
    // empty when the line shows none ("Ответ: ?").
    QString number;
    // The worked solution: the formula with the values put in and each
    // value worked out on the way (empty when nothing was computed), and
    // the fields that were wrong.
    QStringList steps;
    std::vector<FieldFault> faults;
};

}  // namespace calc
