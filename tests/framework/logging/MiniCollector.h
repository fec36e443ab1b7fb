#pragma once
// A minimal loopback HTTP collector for the uploader tests: answers every
// POST with the chosen body, one request per connection, on its own thread.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class MiniCollector {
 public:
  MiniCollector() {
    std::signal(SIGPIPE, SIG_IGN);
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    ::listen(fd_, 64);
    thread_ = std::thread([this] { Loop(); });
  }
  ~MiniCollector() {
    stop_ = true;
    thread_.join();
    ::close(fd_);
  }
  std::string Host() const { return "http://127.0.0.1:" + std::to_string(port_); }
  void Reply(std::string r) {
    std::lock_guard<std::mutex> g(lock_);
    reply_ = std::move(r);
  }
  // Holds answers back until this many requests wait, then answers them all.
  void HoldUntil(int count) {
    std::lock_guard<std::mutex> g(lock_);
    hold_ = count;
  }
  std::vector<std::string> Bodies() {
    std::lock_guard<std::mutex> g(lock_);
    return bodies_;
  }
  std::vector<std::string> Heads() {
    std::lock_guard<std::mutex> g(lock_);
    return heads_;
  }

 private:
  void Loop() {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) continue;
      if (!Serve(c)) {
        ::close(c);
        continue;
      }
      held_.push_back(c);
      int hold;
      {
        std::lock_guard<std::mutex> g(lock_);
        hold = hold_;
      }
      if (static_cast<int>(held_.size()) < hold) continue;
      for (int h : held_) {
        Answer(h);
        ::close(h);
      }
      held_.clear();
    }
    for (int h : held_) ::close(h);
  }
  void Answer(int c) {
    std::string reply;
    {
      std::lock_guard<std::mutex> g(lock_);
      reply = reply_;
    }
    std::string res = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " +
                      std::to_string(reply.size()) + "\r\n\r\n" + reply;
    ::send(c, res.data(), res.size(), 0);
  }
  bool Serve(int c) {
    std::string data;
    char buf[4096];
    size_t headEnd = std::string::npos, want = 0;
    while (true) {
      pollfd p{c, POLLIN, 0};
      if (::poll(&p, 1, 2000) <= 0) return false;
      ssize_t n = ::recv(c, buf, sizeof buf, 0);
      if (n <= 0) return false;
      data.append(buf, static_cast<size_t>(n));
      if (headEnd == std::string::npos) {
        headEnd = data.find("\r\n\r\n");
        if (headEnd == std::string::npos) continue;
        std::string head = data.substr(0, headEnd);
        for (auto& ch : head) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        size_t cl = head.find("content-length:");
        want = cl == std::string::npos ? 0 : std::strtoul(head.c_str() + cl + 15, nullptr, 10);
      }
      if (data.size() >= headEnd + 4 + want) break;
    }
    std::lock_guard<std::mutex> g(lock_);
    heads_.push_back(data.substr(0, headEnd));
    bodies_.push_back(data.substr(headEnd + 4, want));
    return true;
  }

  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::mutex lock_;
  std::vector<int> held_;
  int hold_ = 1;
  std::string reply_ = "{\"code\":\"0\",\"msg\":\"ok\"}";
  std::vector<std::string> bodies_, heads_;
};
