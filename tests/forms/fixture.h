#pragma once
// A shown main window on the test host, the starting point of most model tests.
#include <gtest/gtest.h>

#include "platform/forms/form.h"
#include "platform/testing/test_host.h"
#include "support/printers.h"

struct FormTest : ::testing::Test {
    testing::TestHost host;
    forms::Form form{host, "Form1"};

    FormTest() {
        form.setWidth(12000);
        form.setHeight(8550);
        form.show();
    }
};
