#pragma once
// The program's own identity, as the application object reports it.
#include <QString>

namespace App {
QString Title(); // "Wordlark English For Kids"
QString CompanyName(); // "Tavimar Learning"
int Major();
int Minor();
int Revision();
QString Path(); // the program folder
} // namespace App
