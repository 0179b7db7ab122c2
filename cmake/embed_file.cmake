# Writes OUTPUT, a C++ source that defines the std::string_view SYMBOL over the bytes of INPUT.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "(..)" "'\\\\x\\1'," bytes "${hex}")
string(REGEX REPLACE "(([^,]*,){32})" "\\1\n" bytes "${bytes}")
file(WRITE ${OUTPUT}
"#include <string_view>\n"
"namespace {\nconst char bytes[] = {\n${bytes}'\\0'};\n}\n"
"extern const std::string_view ${SYMBOL}(bytes, ${size});\n")
