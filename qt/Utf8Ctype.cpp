#include "qt/Utf8Ctype.h"

#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Every Debian system has it, locales package or not.
constexpr const char* Utf8Locale = "C.UTF-8";

// LC_ALL would overrule LC_CTYPE; these are the categories it sets besides, in glibc.
constexpr const char* OtherCategories[] = {
    "LC_NUMERIC", "LC_TIME", "LC_COLLATE", "LC_MONETARY", "LC_MESSAGES", "LC_PAPER",
    "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"};

bool EnvironmentIsUtf8()
{
    // A locale the system lacks fails it all, and the categories stay at C, which is ASCII.
    if (!std::setlocale(LC_ALL, ""))
        return false;
    const char* codeset = nl_langinfo(CODESET);
    return std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0;
}

}  // namespace

void ChooseUtf8Ctype()
{
    if (EnvironmentIsUtf8())
        return;
    if (const char* all = std::getenv("LC_ALL"); all && *all) {
        const std::string value = all;
        for (const char* category : OtherCategories)
            setenv(category, value.c_str(), 1);
        unsetenv("LC_ALL");
    }
    setenv("LC_CTYPE", Utf8Locale, 1);
    // A locale the system does not have (LANG=zh_CN.UTF-8 without the locales package) fails
    // the whole environment, and every category stays "C": so they all take the UTF-8 one.
    if (!std::setlocale(LC_ALL, "")) {
        setenv("LC_ALL", Utf8Locale, 1);
        std::setlocale(LC_ALL, "");
    }
}
