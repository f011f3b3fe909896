// TcpClient and the network service on asio.
//
// Every socket operation runs on the single worker thread that runs the io_context, so a socket is
// never used from two threads at once: the public members only check and update flags under the
// client's mutex and post the real work. The io_context lives for the whole process (never destroyed),
// so a socket never outlives it, whatever thread drops the last reference to a client.
#include "engine/net/tcp_client.h"

#include "engine/log.h"

#include <asio.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace engine::net {

namespace {

using asio::ip::tcp;

std::atomic<std::uint64_t> g_nextSocketId{1};

// ---------------------------------------------------------------------------------------------------
// The service: one io_context, one worker, the registry of live clients for Shutdown.

class Service {
public:
    static Service& Get() {
        static Service* service = new Service();  // never destroyed: sockets must not outlive it
        return *service;
    }

    asio::io_context& io() { return io_; }

    bool EnsureRunning() {
        std::lock_guard lock(mutex_);
        return EnsureRunningLocked();
    }

    // Runs fn on the worker. Only when the worker cannot start does fn run here: its asynchronous
    // operations then wait in the queue for a later start.
    template <class F>
    void Post(F&& fn) {
        std::unique_lock lock(mutex_);
        if (EnsureRunningLocked()) {
            asio::post(io_, std::forward<F>(fn));
            return;
        }
        lock.unlock();
        fn();
    }

    void Register(const std::shared_ptr<TcpClient::State>& state) {
        std::lock_guard lock(mutex_);
        std::erase_if(clients_, [](const std::weak_ptr<TcpClient::State>& w) { return w.expired(); });
        clients_.push_back(state);
    }

    bool OnWorker() const { return std::this_thread::get_id() == workerId_.load(); }

    bool running() {
        std::lock_guard lock(mutex_);
        return running_;
    }

    void Shutdown();

private:
    Service() = default;

    bool EnsureRunningLocked() {
        if (running_) return true;
        if (stopping_) return false;
        try {
            io_.restart();
            guard_.emplace(asio::make_work_guard(io_));
            {
                std::lock_guard done(doneMutex_);
                runReturned_ = false;
            }
            worker_ = std::thread([this] { Run(); });
            running_ = true;
        } catch (const std::exception& e) {
            guard_.reset();
            Log::Exception(e, "network worker start");
            return false;
        }
        return true;
    }

    void Run() {
        workerId_ = std::this_thread::get_id();
        for (;;) {
            try {
                io_.run();
                break;
            } catch (const std::exception& e) {
                Log::Exception(e, "network worker");
            } catch (...) {
                Log::Error("network worker: unknown exception");
            }
        }
        workerId_ = std::thread::id();
        {
            std::lock_guard done(doneMutex_);
            runReturned_ = true;
        }
        doneCv_.notify_all();
    }

    std::mutex mutex_;
    asio::io_context io_;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> guard_;
    std::thread worker_;
    std::atomic<std::thread::id> workerId_{};
    bool running_ = false;
    bool stopping_ = false;
    std::vector<std::weak_ptr<TcpClient::State>> clients_;

    std::mutex doneMutex_;
    std::condition_variable doneCv_;
    bool runReturned_ = false;
};

// ---------------------------------------------------------------------------------------------------

Error Classify(const asio::error_code& ec) {
    if (!ec) return {};
    namespace e = asio::error;
    Error err;
    err.code = ec.value();
    if (ec == e::operation_aborted || ec == e::bad_descriptor) {
        err.kind = ErrorKind::Aborted;
    } else if (ec == e::would_block || ec == e::try_again) {
        err.kind = ErrorKind::WouldBlock;
    } else if (ec == e::in_progress || ec == e::already_started) {
        err.kind = ErrorKind::InProgress;
    } else if (ec == e::connection_refused) {
        err.kind = ErrorKind::Refused;
    } else if (ec == e::connection_reset || ec == e::connection_aborted || ec == e::broken_pipe ||
               ec == e::network_reset) {
        err.kind = ErrorKind::Reset;
    } else if (ec == e::timed_out) {
        err.kind = ErrorKind::TimedOut;
    } else if (ec == e::host_not_found || ec == e::host_not_found_try_again || ec == e::no_data ||
               ec == e::no_recovery || ec.category() == asio::error::get_netdb_category() ||
               ec.category() == asio::error::get_addrinfo_category()) {
        err.kind = ErrorKind::HostNotFound;
    } else if (ec == e::network_unreachable || ec == e::host_unreachable || ec == e::network_down) {
        err.kind = ErrorKind::Unreachable;
    } else {
        err.kind = ErrorKind::Other;
    }
    return err;
}

bool IsPending(const Error& err) {
    return err.kind == ErrorKind::WouldBlock || err.kind == ErrorKind::InProgress;
}

Error Aborted() {
    return Error{ErrorKind::Aborted, 0};
}

template <class F, class... A>
void Invoke(F& fn, const char* what, A&&... args) {
    if (!fn) return;
    try {
        fn(std::forward<A>(args)...);
    } catch (const std::exception& e) {
        Log::Exception(e, what);
    } catch (...) {
        Log::Error(std::string(what) + ": unknown exception");
    }
    // After the callback: whatever it queued for the main thread is there when a waiter wakes.
    NoteArrival();
}

std::string EndpointText(const tcp::endpoint& ep) {
    const asio::ip::address a = ep.address();
    std::string text = a.is_v6() ? "[" + a.to_string() + "]" : a.to_string();
    return text + ":" + std::to_string(ep.port());
}

}  // namespace

// ---------------------------------------------------------------------------------------------------

struct TcpClient::State : std::enable_shared_from_this<TcpClient::State> {
    enum class Phase { Idle, Connecting, Connected, Failed, Closed };

    State() : socket(Service::Get().io()), resolver(Service::Get().io()) {}

    // Touched only on the worker.
    tcp::socket socket;
    tcp::resolver resolver;

    mutable std::mutex mutex;
    Phase phase = Phase::Idle;
    bool local = false;  // Shutdown or Close was called: everything ends with Aborted
    bool receiving = false;
    bool sending = false;
    bool peerClosed = false;
    TcpOptions opts;
    std::string remote;
    const std::uint64_t id = g_nextSocketId.fetch_add(1);

    bool IsLocal() const {
        std::lock_guard lock(mutex);
        return local;
    }

    // ---- options ----
    void ApplyOptions() {
        TcpOptions o;
        {
            std::lock_guard lock(mutex);
            o = opts;
        }
        if (!socket.is_open()) return;
        asio::error_code ec;
        auto check = [&](const char* name) {
            if (ec) Log::Warning(std::string("tcp option ") + name + ": " + ec.message());
            ec.clear();
        };
        socket.set_option(asio::socket_base::reuse_address(o.reuseAddress), ec);
        check("reuse address");
        if (o.lingerOff) {
            socket.set_option(asio::socket_base::linger(false, 0), ec);
            check("linger");
        }
        socket.set_option(tcp::no_delay(o.noDelay), ec);
        check("no delay");
        if (o.sendBufferSize > 0) {
            socket.set_option(asio::socket_base::send_buffer_size(o.sendBufferSize), ec);
            check("send buffer size");
        }
        if (o.receiveBufferSize > 0) {
            socket.set_option(asio::socket_base::receive_buffer_size(o.receiveBufferSize), ec);
            check("receive buffer size");
        }
    }

    // ---- connect ----
    void StartConnect(std::string host, int port, ConnectCallback cb) {
        if (IsLocal()) return FinishConnect(Aborted(), std::move(cb));
        if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
            host = host.substr(1, host.size() - 2);
        asio::error_code ec;
        const asio::ip::address address = asio::ip::make_address(host, ec);
        if (!ec) return ConnectTo(tcp::endpoint(address, static_cast<unsigned short>(port)), std::move(cb));

        auto self = shared_from_this();
        resolver.async_resolve(
            host, std::to_string(port), tcp::resolver::numeric_service,
            [self, cb = std::move(cb)](const asio::error_code& rec,
                                       tcp::resolver::results_type results) mutable {
                if (self->IsLocal()) return self->FinishConnect(Aborted(), std::move(cb));
                if (rec) {
                    Error err = Classify(rec);
                    if (err.kind != ErrorKind::Aborted) err.kind = ErrorKind::HostNotFound;
                    return self->FinishConnect(err, std::move(cb));
                }
                std::optional<tcp::endpoint> v4, v6;
                for (const auto& entry : results) {
                    const tcp::endpoint ep = entry.endpoint();
                    if (ep.address().is_v4() && !v4) v4 = ep;
                    if (ep.address().is_v6() && !v6) v6 = ep;
                }
                if (!v4 && !v6) return self->FinishConnect(Error{ErrorKind::HostNotFound, 0}, std::move(cb));
                self->ConnectTo(v4 ? *v4 : *v6, std::move(cb));
            });
    }

    void ConnectTo(const tcp::endpoint& ep, ConnectCallback cb) {
        if (IsLocal()) return FinishConnect(Aborted(), std::move(cb));
        asio::error_code ec;
        socket.open(ep.protocol(), ec);
        if (ec) return FinishConnect(Classify(ec), std::move(cb));
        ApplyOptions();
        auto self = shared_from_this();
        socket.async_connect(ep, [self, ep, cb = std::move(cb)](const asio::error_code& cec) mutable {
            self->OnConnected(cec, ep, std::move(cb));
        });
    }

    void OnConnected(const asio::error_code& ec, const tcp::endpoint& ep, ConnectCallback cb) {
        Error err = Classify(ec);
        if (IsPending(err)) {
            // The connect is still under way: wait until the socket is writable, then read its outcome.
            auto self = shared_from_this();
            socket.async_wait(tcp::socket::wait_write,
                              [self, ep, cb = std::move(cb)](const asio::error_code& wec) mutable {
                                  asio::error_code result = wec;
                                  if (!result) {
                                      asio::detail::socket_option::integer<SOL_SOCKET, SO_ERROR> so;
                                      self->socket.get_option(so, result);
                                      if (!result && so.value() != 0)
                                          result = asio::error_code(so.value(), asio::system_category());
                                  }
                                  self->OnConnected(result, ep, std::move(cb));
                              });
            return;
        }
        FinishConnect(err, std::move(cb), &ep);
    }

    void FinishConnect(Error err, ConnectCallback cb, const tcp::endpoint* ep = nullptr) {
        {
            std::lock_guard lock(mutex);
            if (local) err = Aborted();
            if (err.ok()) {
                phase = Phase::Connected;
                if (ep) remote = EndpointText(*ep);
            } else if (phase != Phase::Closed) {
                phase = Phase::Failed;
            }
        }
        if (!err.ok()) {
            asio::error_code ignored;
            socket.close(ignored);
        }
        Invoke(cb, "tcp connect callback", err);
    }

    // ---- receive ----
    void StartReceive(std::uint8_t* data, std::size_t max, ReceiveCallback cb) {
        if (IsLocal()) return FinishReceive(Aborted(), 0, std::move(cb));
        auto self = shared_from_this();
        socket.async_read_some(
            asio::buffer(data, max),
            [self, data, max, cb = std::move(cb)](const asio::error_code& ec, std::size_t n) mutable {
                self->OnReceived(ec, n, data, max, std::move(cb));
            });
    }

    void OnReceived(const asio::error_code& ec, std::size_t n, std::uint8_t* data, std::size_t max,
                    ReceiveCallback cb) {
        if (ec == asio::error::eof) {
            {
                std::lock_guard lock(mutex);
                peerClosed = true;
            }
            return FinishReceive(Error{}, 0, std::move(cb));
        }
        const Error err = Classify(ec);
        if (IsPending(err) && !IsLocal()) {
            auto self = shared_from_this();
            socket.async_wait(tcp::socket::wait_read,
                              [self, data, max, cb = std::move(cb)](const asio::error_code& wec) mutable {
                                  if (wec) return self->FinishReceive(Classify(wec), 0, std::move(cb));
                                  self->StartReceive(data, max, std::move(cb));
                              });
            return;
        }
        if (!err.ok()) {
            std::lock_guard lock(mutex);
            peerClosed = true;  // a broken connection reads nothing more
        }
        FinishReceive(err, err.ok() ? n : 0, std::move(cb));
    }

    void FinishReceive(Error err, std::size_t n, ReceiveCallback cb) {
        {
            std::lock_guard lock(mutex);
            if (local) {
                err = Aborted();
                n = 0;
            }
            receiving = false;
        }
        Invoke(cb, "tcp receive callback", err, n);
    }

    // ---- send ----
    struct SendOp {
        std::vector<asio::const_buffer> buffers;
        std::size_t total = 0;
        std::size_t sent = 0;
        SendCallback cb;

        std::vector<asio::const_buffer> Remaining() const {
            std::vector<asio::const_buffer> out;
            std::size_t skip = sent;
            for (const auto& b : buffers) {
                if (skip >= b.size()) {
                    skip -= b.size();
                    continue;
                }
                out.push_back(b + skip);
                skip = 0;
            }
            return out;
        }
    };

    void ContinueSend(std::shared_ptr<SendOp> op) {
        if (IsLocal()) return FinishSend(Aborted(), op);
        auto self = shared_from_this();
        socket.async_write_some(op->Remaining(), [self, op](const asio::error_code& ec, std::size_t n) {
            op->sent += n;
            const Error err = Classify(ec);
            if (IsPending(err) && !self->IsLocal()) {
                self->socket.async_wait(tcp::socket::wait_write, [self, op](const asio::error_code& wec) {
                    if (wec) return self->FinishSend(Classify(wec), op);
                    self->ContinueSend(op);
                });
                return;
            }
            if (!err.ok()) return self->FinishSend(err, op);
            if (op->sent < op->total) return self->ContinueSend(op);
            self->FinishSend(Error{}, op);
        });
    }

    void FinishSend(Error err, const std::shared_ptr<SendOp>& op) {
        {
            std::lock_guard lock(mutex);
            if (local) err = Aborted();
            sending = false;
        }
        SendCallback cb = std::move(op->cb);
        Invoke(cb, "tcp send callback", err, op->sent);
    }

    // ---- shutdown and close ----
    void DoShutdown(bool close) {
        asio::error_code ignored;
        resolver.cancel();
        if (socket.is_open()) {
            socket.shutdown(tcp::socket::shutdown_both, ignored);
            if (close)
                socket.close(ignored);
            else
                socket.cancel(ignored);
        }
    }

    void RequestClose(bool close) {
        bool opened = true;
        {
            std::lock_guard lock(mutex);
            if (phase == Phase::Closed) return;
            if (!close && local) return;
            local = true;
            opened = phase != Phase::Idle;  // an unused client has no socket: no worker needed
            if (close) phase = Phase::Closed;
        }
        if (!opened) return;
        auto self = shared_from_this();
        Service::Get().Post([self, close] { self->DoShutdown(close); });
    }
};

// ---------------------------------------------------------------------------------------------------

std::shared_ptr<TcpClient> TcpClient::Create() {
    auto state = std::make_shared<State>();
    Service::Get().Register(state);
    return std::shared_ptr<TcpClient>(new TcpClient(std::move(state)));
}

TcpClient::TcpClient(std::shared_ptr<State> state) : state_(std::move(state)) {}

TcpClient::~TcpClient() {
    Close();
}

void TcpClient::SetOptions(const TcpOptions& options) {
    bool apply = false;
    {
        std::lock_guard lock(state_->mutex);
        state_->opts = options;
        apply = state_->phase == State::Phase::Connected && !state_->local;
    }
    if (apply) {
        auto s = state_;
        Service::Get().Post([s] { s->ApplyOptions(); });
    }
}

TcpOptions TcpClient::options() const {
    std::lock_guard lock(state_->mutex);
    return state_->opts;
}

bool TcpClient::ConnectAsync(std::string_view host, int port, ConnectCallback callback) {
    if (host.empty() || port <= 0 || port > 65535) return false;
    {
        std::lock_guard lock(state_->mutex);
        if (state_->phase != State::Phase::Idle || state_->local) return false;
        state_->phase = State::Phase::Connecting;
    }
    if (!Service::Get().EnsureRunning()) {
        std::lock_guard lock(state_->mutex);
        state_->phase = State::Phase::Idle;
        return false;
    }
    auto s = state_;
    Service::Get().Post([s, h = std::string(host), port, cb = std::move(callback)]() mutable {
        s->StartConnect(std::move(h), port, std::move(cb));
    });
    return true;
}

bool TcpClient::ReceiveAsync(std::span<std::uint8_t> buffer, std::size_t offset, std::size_t max,
                             ReceiveCallback callback) {
    if (max == 0 || offset > buffer.size() || max > buffer.size() - offset) return false;
    {
        std::lock_guard lock(state_->mutex);
        if (state_->phase != State::Phase::Connected || state_->local || state_->receiving ||
            state_->peerClosed)
            return false;
        state_->receiving = true;
    }
    auto s = state_;
    std::uint8_t* data = buffer.data() + offset;
    Service::Get().Post(
        [s, data, max, cb = std::move(callback)]() mutable { s->StartReceive(data, max, std::move(cb)); });
    return true;
}

bool TcpClient::SendAsync(std::vector<std::span<const std::uint8_t>> buffers, SendCallback callback) {
    auto op = std::make_shared<State::SendOp>();
    for (const auto& b : buffers) {
        if (b.empty()) continue;
        op->buffers.emplace_back(b.data(), b.size());
        op->total += b.size();
    }
    if (op->total == 0) return false;
    {
        std::lock_guard lock(state_->mutex);
        if (state_->phase != State::Phase::Connected || state_->local || state_->sending) return false;
        state_->sending = true;
    }
    op->cb = std::move(callback);
    auto s = state_;
    Service::Get().Post([s, op] { s->ContinueSend(op); });
    return true;
}

void TcpClient::Shutdown() {
    state_->RequestClose(false);
}

void TcpClient::Close() {
    state_->RequestClose(true);
}

std::uint64_t TcpClient::SocketId() const {
    return state_->id;
}

bool TcpClient::IsConnected() const {
    std::lock_guard lock(state_->mutex);
    return state_->phase == State::Phase::Connected && !state_->local;
}

bool TcpClient::IsClosed() const {
    std::lock_guard lock(state_->mutex);
    return state_->local;
}

bool TcpClient::IsReceiving() const {
    std::lock_guard lock(state_->mutex);
    return state_->receiving;
}

bool TcpClient::IsSending() const {
    std::lock_guard lock(state_->mutex);
    return state_->sending;
}

std::string TcpClient::RemoteEndpoint() const {
    std::lock_guard lock(state_->mutex);
    return state_->remote;
}

// ---------------------------------------------------------------------------------------------------

void Service::Shutdown() {
    std::unique_lock lock(mutex_);
    if (!running_) return;
    if (OnWorker()) {
        lock.unlock();
        Log::Warning("net::Shutdown called on the network worker: ignored");
        return;
    }
    stopping_ = true;
    std::vector<std::shared_ptr<TcpClient::State>> live;
    for (auto& w : clients_)
        if (auto s = w.lock()) live.push_back(std::move(s));
    clients_.clear();
    lock.unlock();

    // Posting needs the lock; close outside it, then let the worker run out of work.
    for (auto& s : live) s->RequestClose(true);
    live.clear();
    lock.lock();
    guard_.reset();
    lock.unlock();

    {
        std::unique_lock done(doneMutex_);
        if (!doneCv_.wait_for(done, std::chrono::seconds(2), [this] { return runReturned_; })) {
            done.unlock();
            Log::Warning("net::Shutdown: network work still pending after 2 s; abandoned");
            io_.stop();
        }
    }
    worker_.join();

    lock.lock();
    running_ = false;
    stopping_ = false;
}

void Shutdown() {
    Service::Get().Shutdown();
}

bool IsRunning() {
    return Service::Get().running();
}

}  // namespace engine::net
