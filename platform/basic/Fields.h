#pragma once
// The runtime's field reader of a text file: fields are separated by commas or line breaks,
// blanks around a field are dropped, and a field may be enclosed in double quotes (then commas
// and line breaks inside it belong to the field).
#include <QStringList>
#include <QStringView>

namespace basic {

// Every field of text in order. Blanks and line breaks at the end of the text end the reading
// without a further field; a comma at the end gives a last, empty field.
QStringList ReadFields(QStringView text);

} // namespace basic
