// The argument list of the process.
#pragma once

#include <string>
#include <vector>

// Keeps the arguments as the program's text (DecodeName), in their order.
void KeepArguments(int argc, char **argv);

// Element 0 stands for the program as it was invoked; the arguments follow in their order.
const std::vector<std::u16string> &Arguments();
