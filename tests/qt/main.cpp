// One QApplication for all window tests, made only when tests run (listing them needs none).

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

#include "qt/Utf8Ctype.h"

namespace {

class QtEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        ChooseUtf8Ctype();
        application_ = std::make_unique<QApplication>(argc_, argv_);
    }
    void TearDown() override { application_.reset(); }

private:
    int argc_ = 1;
    char name_[12] = "window_test";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> application_;
};

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new QtEnvironment);
    return RUN_ALL_TESTS();
}
