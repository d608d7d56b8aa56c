#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace norvane {

// Answers the modal windows (dialogs, message boxes) that the program opens, from inside their
// own modal loops. Each one gets the next scripted answer; one that opens with no answer left
// is counted as unexpected and closed, so that a test fails (and a tool ends) instead of
// hanging.
class ModalScript {
public:
    using Answer = std::function<void(QWidget* modal)>;

    ModalScript() {
        QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
        poll_.start(5);
    }

    void Then(Answer answer) { answers_.push_back(std::move(answer)); }

    int answered = 0;
    std::vector<std::string> unexpected; // class names of modal windows nobody expected

    bool AllAnswered() const { return answers_.empty() && unexpected.empty(); }

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == last_)
            return;
        last_ = modal;
        if (answers_.empty()) {
            unexpected.emplace_back(modal->metaObject()->className());
            modal->close();
            return;
        }
        const Answer answer = std::move(answers_.front());
        answers_.pop_front();
        ++answered;
        answer(modal);
    }

    QTimer poll_;
    std::deque<Answer> answers_;
    QPointer<QWidget> last_;
};

} // namespace norvane
