// The wait for many controllers' answers: an armed link wakes it when its bytes come, a link not
// armed never does, and bytes that came while nobody waited for them wake the first wait after
// the link is armed again.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "arena/host/answer_wait.h"

namespace {

using arena::host::AnswerWait;

struct Links {
  int host[3];
  int controller[3];
  Links() {
    for (int i = 0; i < 3; ++i) {
      int ends[2];
      EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
      host[i] = ends[0];
      controller[i] = ends[1];
    }
  }
  ~Links() {
    for (int i = 0; i < 3; ++i) {
      ::close(host[i]);
      if (controller[i] >= 0) ::close(controller[i]);
    }
  }
  void answer(int i) { ASSERT_EQ(::write(controller[i], "x", 1), 1); }
  void take(int i) {
    char byte;
    ASSERT_EQ(::read(host[i], &byte, 1), 1);
  }
};

AnswerWait::Clock::time_point soon() {
  return AnswerWait::Clock::now() + std::chrono::milliseconds(50);
}

TEST(AnswerWait, WakesForTheArmedLinksWhoseAnswersCame) {
  Links links;
  AnswerWait wait;
  for (int i = 0; i < 3; ++i) wait.watch(links.host[i], i);
  wait.arm(0);
  wait.arm(2);
  links.answer(1);  // not armed: nobody waits for it
  links.answer(2);
  EXPECT_EQ(wait.wait(soon()), std::vector<int>{2});
  links.take(2);
  // A link is woken for once per arming.
  links.answer(2);
  EXPECT_EQ(wait.wait(soon()), std::vector<int>{});
  links.answer(0);
  EXPECT_EQ(wait.wait(soon()), std::vector<int>{0});
}

TEST(AnswerWait, WakesAtOnceForBytesThatCameBeforeTheLinkWasArmed) {
  Links links;
  AnswerWait wait;
  for (int i = 0; i < 3; ++i) wait.watch(links.host[i], i);
  wait.arm(0);
  links.answer(1);
  // The controller of link 2 ends while it is not due.
  ::close(links.controller[2]);
  links.controller[2] = -1;
  links.answer(0);
  EXPECT_EQ(wait.wait(soon()), std::vector<int>{0});
  wait.arm(1);
  wait.arm(2);
  std::vector<int> woken = wait.wait(soon());
  std::sort(woken.begin(), woken.end());
  EXPECT_EQ(woken, (std::vector<int>{1, 2}));
}

}  // namespace
