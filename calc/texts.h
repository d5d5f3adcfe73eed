// The texts every calculator screen shares, for the screens and for the
// widget-free code that composes their answers and messages.
#pragma once

#include <QString>

namespace calc {

inline const QString kInvalidValue = QStringLiteral("Ошибка! Вы ввели неправильное значение!!!");
inline const QString kAnswerPrefix = QStringLiteral("Ответ: ");

// The outcome of a click that read a bad number: the invalid-value message
// and nothing else.
template <typename Outcome>
Outcome invalidValue()
{
    Outcome outcome;
    outcome.messages << kInvalidValue;
    return outcome;
}

}  // namespace calc
