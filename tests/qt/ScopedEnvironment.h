#pragma once
// Sets exactly the given variables of a list, unsets the list's others, and puts all back.

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

class ScopedEnvironment {
public:
    ScopedEnvironment(const std::vector<std::string>& names, const std::map<std::string, std::string>& values)
    {
        for (const auto& name : names) {
            const char* old = std::getenv(name.c_str());
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
            const auto it = values.find(name);
            if (it == values.end())
                unsetenv(name.c_str());
            else
                setenv(name.c_str(), it->second.c_str(), 1);
        }
    }
    ~ScopedEnvironment()
    {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::map<std::string, std::optional<std::string>> saved_;
};
