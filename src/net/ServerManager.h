#pragma once

#include "core/Clock.h"
#include "core/Event.h"
#include "core/Log.h"
#include "core/Service.h"
#include "core/Task.h"
#include "net/Answer.h"
#include "net/SocketError.h"

#include <map>

namespace kestrova {

class HandlerRegistry;
class SendGate;
class ServerSocket;

struct SendOptions
{
    /// Keeps the loading state on until the answer is there.
    bool showLoading = true;
    /// Passes the send gate, which otherwise drops a message that follows one of its type within 10 ms.
    bool force = false;
    /// Waits for the send gate instead of being dropped by it: for what several screens ask for as they open together.
    bool whenAllowed = false;
    /// Sends nothing while the same message, sent before, still waits for its answer: every handler of its type takes
    /// that answer. For what the parts of one screen each ask for as it opens.
    bool joinAsked = false;
    /// Further messages that the loading state waits for.
    std::vector<Opcodes> extraOpcodes{};
};

/// What a handler takes: nothing, the data, or the data and the error; or the frame as it came, also one that does not
/// decode, for what matches each answer to its request and must let such a frame use its request up. A frame that does
/// not decode reaches no other handler.
enum class HandlerForm
{
    Plain,
    Data,
    DataAndError,
    AnyFrame
};

template <Opcodes Opcode>
concept BareRequest = std::is_same_v<RequestOf<Opcode>, NoData>;

/// The one connection to the game server. It exists from the start, and its handlers outlast every connection.
/// Events and messages are delivered at the start of a frame, in the order in which they happened.
class ServerManager : public Service<ServerManager>
{
public:
    using FrameHandler = std::function<void(const AnswerFrame&)>;

    ServerManager();
    ~ServerManager() override;

    /// Takes the address from ServerData and silently closes an earlier connection. It does not connect.
    Task<> ConnectToServer();
    /// Connects to the address taken last, no sooner than a second after a disconnect.
    void ConnectAsync();
    /// Closes the connection, or gives up connecting.
    void Disconnect();
    /// The same, but Disconnected is raised even if there was nothing to close.
    void DisconnectAndStopAsync();
    bool ConnectionState() const;

    /// Without a connection the message is dropped.
    template <Opcodes Opcode>
    requires(!BareRequest<Opcode>) void Send(const RequestOf<Opcode>& request, const SendOptions& options = {})
    {
        SendFrame({Opcode, Encode(request)}, options);
    }

    template <Opcodes Opcode>
    requires BareRequest<Opcode>
    void Send(const SendOptions& options = {}) { SendFrame({Opcode, Encode(NoData())}, options); }

    /// `handler` is a lambda or a member function of `owner` that takes (), (AnswerOf<Opcode>) or (AnswerOf<Opcode>,
    /// ErrorOf<Opcode>); a coroutine takes them by value. It ends with `owner`. An error in it ends that one message.
    template <Opcodes Opcode, class Owner, class Handler>
    Subscription RegisterHandler(Owner* owner, Handler handler)
    {
        using Message = Answer<Opcode>;
        if constexpr (Takes<Owner, Handler>) {
            return RegisterFrameHandler(Opcode, owner, HandlerForm::Plain,
                                        [=](const AnswerFrame&) mutable { Call(owner, handler); });
        } else if constexpr (Takes<Owner, Handler, AnswerOf<Opcode>, ErrorOf<Opcode>>) {
            return RegisterFrameHandler(Opcode, owner, HandlerForm::DataAndError,
                                        [=](const AnswerFrame& frame) mutable {
                                            Call(owner, handler, Message::DataOf(frame), Message::ErrorIn(frame));
                                        });
        } else {
            return RegisterFrameHandler(Opcode, owner, HandlerForm::Data, [=](const AnswerFrame& frame) mutable {
                Call(owner, handler, Message::DataOf(frame));
            });
        }
    }

    void SendFrame(const RequestFrame& frame, const SendOptions& options = {});
    Subscription RegisterFrameHandler(Opcodes opcode, const QObject* owner, HandlerForm form, FrameHandler handler);

    /// The answers that the loading state waits for, in the order of sending.
    const std::vector<Opcodes>& PendingOpcodes() const { return _pendingOpcodes; }
    /// The frame time at which the longest-awaited of them was asked for; none while nothing is awaited.
    std::optional<Seconds> AwaitedSince() const;
    /// Waits for an answer that nothing has asked for.
    void SimulatePending(Opcodes opcode);

    static inline Event<> Connected;
    static inline Event<> Disconnected;
    /// Follows the Disconnected of a connect that never came up, whatever the reason.
    static inline Event<> ConnectFailed;
    /// A refused, reset or closed connection is no error, only a disconnect.
    static inline Event<SocketError> ErrorAction;
    static inline Event<bool> LoadingStateChanged;
    /// What has been asked so far will not be answered: the connection was closed or replaced.
    Event<> RequestsAbandoned;

private:
    template <class Owner, class Handler, class... Args>
    static constexpr bool Takes = std::is_member_function_pointer_v<Handler> ? requires(Owner* owner, Handler handler)
    {
        (owner->*handler)(std::declval<Args>()...);
    }
                                      : requires(Handler handler) { handler(std::declval<Args>()...); };

                                      template <class Owner, class Handler, class... Args>
                                      static void Call([[maybe_unused]] Owner* owner, Handler& handler, Args&&... args)
                                      {
                                          if constexpr (std::is_member_function_pointer_v<Handler>)
                                              (owner->*handler)(std::forward<Args>(args)...);
                                          else
                                              handler(std::forward<Args>(args)...);
                                      }

                                      void OnConnected();
                                      void OnReceived(const AnswerFrame& frame);
                                      void OnError(const SocketError& error);
                                      void OnLost(bool wasConnected);
                                      void OnDisconnected();
                                      void AwaitAnswers(Opcodes opcode, const SendOptions& options);
                                      void AddPending(Opcodes opcode);
                                      bool IsAsked(const RequestFrame& frame) const;
                                      void ClearPending();
                                      void AbandonRequests();
                                      void Post(std::function<void()> call);

                                      std::unique_ptr<HandlerRegistry> _handlers;
                                      std::unique_ptr<SendGate> _gate;
                                      std::unique_ptr<ServerSocket> _socket;
                                      Log::Throttle _unnamedOpcodeLog;
                                      // The send gate's refusals, each type on its own.
                                      std::map<Opcodes, Log::Throttle> _refusedByTheGateLog;
                                      std::vector<Opcodes> _pendingOpcodes;
                                      // When each of them was asked for.
                                      std::vector<Seconds> _pendingSince;
                                      // The payload of the latest message of each type that waits for its answer, by
                                      // the type of the answer.
                                      std::map<Opcodes, QByteArray> _unanswered;
};

} // namespace kestrova
