// The character type chosen before Qt starts: UTF-8 whatever the environment says, with the
// environment's other categories kept, and nothing changed where it already is UTF-8.

#include "qt/Utf8Ctype.h"

#include <gtest/gtest.h>
#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "tests/qt/ScopedEnvironment.h"

namespace {

const std::vector<std::string> Variables = {"LANG", "LC_ALL", "LC_CTYPE", "LC_MESSAGES", "LC_NUMERIC"};
using Values = std::map<std::string, std::string>;

struct Case {
    const char* what;
    Values before;
    Values after;  // every variable of the list, as it must be afterwards
};

std::string Get(const std::string& name)
{
    const char* value = std::getenv(name.c_str());
    return value ? value : "(unset)";
}

TEST(Utf8CtypeTest, TheCharacterTypeIsUtf8AndTheRestIsKept)
{
    const std::string unset = "(unset)";
    const std::vector<Case> cases = {
        {"nothing set", {}, {{"LC_CTYPE", "C.UTF-8"}}},
        {"LANG=C", {{"LANG", "C"}}, {{"LANG", "C"}, {"LC_CTYPE", "C.UTF-8"}}},
        {"LANG=POSIX, LC_MESSAGES=C", {{"LANG", "POSIX"}, {"LC_MESSAGES", "C"}},
         {{"LANG", "POSIX"}, {"LC_MESSAGES", "C"}, {"LC_CTYPE", "C.UTF-8"}}},
        {"already UTF-8", {{"LANG", "C.UTF-8"}}, {{"LANG", "C.UTF-8"}}},
        {"a UTF-8 LC_CTYPE under LANG=C", {{"LANG", "C"}, {"LC_CTYPE", "C.UTF-8"}},
         {{"LANG", "C"}, {"LC_CTYPE", "C.UTF-8"}}},
        {"an ASCII LC_CTYPE under a UTF-8 LANG", {{"LANG", "C.UTF-8"}, {"LC_CTYPE", "C"}},
         {{"LANG", "C.UTF-8"}, {"LC_CTYPE", "C.UTF-8"}}},
        // LC_ALL overrules LC_CTYPE, so it goes; the categories keep its value.
        {"LC_ALL=C", {{"LANG", "C.UTF-8"}, {"LC_ALL", "C"}, {"LC_MESSAGES", "C.UTF-8"}},
         {{"LANG", "C.UTF-8"}, {"LC_CTYPE", "C.UTF-8"}, {"LC_MESSAGES", "C"}, {"LC_NUMERIC", "C"}}},
        {"a UTF-8 LC_ALL", {{"LC_ALL", "C.UTF-8"}, {"LC_CTYPE", "C"}}, {{"LC_ALL", "C.UTF-8"}, {"LC_CTYPE", "C"}}},
        // A locale the system lacks leaves every category at C: all become C.UTF-8.
        {"a locale the system lacks", {{"LANG", "xx_YY.UTF-8"}},
         {{"LANG", "xx_YY.UTF-8"}, {"LC_ALL", "C.UTF-8"}, {"LC_CTYPE", "C.UTF-8"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            ScopedEnvironment environment(Variables, c.before);
            ChooseUtf8Ctype();
            EXPECT_STREQ(nl_langinfo(CODESET), "UTF-8");
            for (const std::string& name : Variables) {
                const auto it = c.after.find(name);
                EXPECT_EQ(Get(name), it == c.after.end() ? unset : it->second) << name;
            }
        }
        std::setlocale(LC_ALL, "");
    }
}

}  // namespace
