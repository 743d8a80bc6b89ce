/*
 * Runs on the engine's thread and turns requests left under m_mutex into shown pictures and queued
 * reports. Run starts a session for a start request; RunSession then loops through taking
 * requests, decoding one pending picture, waiting until it is due and presenting it. Position is
 * the common entry for a start, a jump, a turn and a file change, and it resets the pacing anchor.
 * Reverse play goes through a buffer of pictures decoded forwards and taken from the back. Session
 * belongs to this thread alone, while the members shared with the GUI thread are atomic or guarded
 * by m_mutex.
 */
#include "Glassmoor/ErrorTexts.h"
#include "Reelwright/BasePlayback.h"
#include "Reelwright/ClipWriter.h"
#include "Reelwright/EngineErrors.h"
#include "Reelwright/MediaReader.h"
#include "Reelwright/SoundOutput.h"
#include "Reelwright/VideoSurface.h"

#include <QFile>

#include <chrono>
#include <cmath>

// The engine's own thread: it positions the recording, decodes, paces and shows the pictures, and hands
// the reports to the observers.

namespace Reelwright {

namespace {

using Clock = std::chrono::steady_clock;

// Reverse play decodes back from a key picture this far before the pictures it still has to show.
constexpr double kReverseStepSeconds = 0.5;
// Reverse play keeps at most this many decoded pictures.
constexpr std::size_t kMaxReverseFrames = 250;
// At high speed pictures that are late are skipped, but one is still shown this often.
constexpr auto kMinPresentInterval = std::chrono::milliseconds(100);

// How much faster than normal a speed level plays.
double Rate(int speed) {
    // This is 2 to the power of the level: level 0 gives 1, level 2 gives 4 and level -4 gives
    // 1/16.
    return std::ldexp(1.0, speed);
}

} // namespace

// What the engine's thread keeps of the playback it runs.
struct CBasePlayback::Session {
    std::unique_ptr<CMediaReader> reader;
    unsigned int fileIndex = 0;
    double loopStart = 0; // the clock time at which the recording's position 0 shows
    bool reverse = false;
    // The anchor pairs a wall time with a clock time; the due time of a pending picture is its
    // clock distance from anchorClock, divided by the rate, after anchorWall.
    Clock::time_point anchorWall;
    double anchorClock = 0;
    bool hasPending = false;
    bool pendingBoundary = false; // the pending time is the end of the current file
    // Position sets this so that the found picture skips both the pause and the pacing; Present
    // uses it up.
    bool presentNow = false;
    double pendingClock = 0;
    QImage pendingImage;
    // Clock times with their pictures, oldest first, so reverse play takes them from the back.
    std::deque<std::pair<double, QImage>> reverseFrames;
    // The next reverse batch holds only pictures before this clock time.
    double reverseEnd = 0;
    double shownClock = 0;
    QImage shownImage;
    QSize pictureSize;
    Clock::time_point lastPresent;
    bool started = false;
    bool notifySwitch = false;
    int steps = 0;
    std::unique_ptr<CClipWriter> clip;
    double clipStartClock = 0;
};

// Holds m_mutex except while waiting, delivering or working on pictures. m_quit is not looked at
// inside a session, so a running session has to end before the thread can.
void CBasePlayback::Run() {
    std::unique_lock lock(m_mutex);
    while (!m_quit) {
        DeliverNotifications(lock);
        if (m_request.start) {
            RunSession(lock);
            continue;
        }
        m_wake.wait(lock, [this] { return m_quit || m_request.start || !m_notifications.empty(); });
    }
    // Reports queued up to the end still reach the observers before the thread finishes.
    DeliverNotifications(lock);
}

void CBasePlayback::DeliverNotifications(std::unique_lock<std::mutex>& lock) {
    while (!m_notifications.empty()) {
        // The report leaves the queue before the lock opens, so an observer may call methods that
        // take m_mutex, and whatever gets queued meanwhile is handed out by this same loop.
        CPlaybackObserver::Param param = std::move(m_notifications.front());
        m_notifications.pop_front();
        lock.unlock();
        NotifyObservers([&param](CPlaybackObserver& observer) { observer.OnPlaybackObserverMessage(param); });
        lock.lock();
    }
}

// Entered and left with the lock held. It opens the lock around Position, NextFrame, Present and
// EndSession, because these take m_mutex themselves and it is not recursive.
void CBasePlayback::RunSession(std::unique_lock<std::mutex>& lock) {
    Session session;
    session.reader = std::move(m_request.reader);
    session.fileIndex = m_request.fileIndex;
    session.reverse = m_reverse;
    const double startClock = m_request.startClock;
    m_request.start = false;
    m_notifications.push_back(MakeParam(NotifyOpening, session.reverse));
    DeliverNotifications(lock);
    lock.unlock();
    const bool positioned = Position(session, startClock);
    lock.lock();
    if (!positioned) {
        lock.unlock();
        EndSession(session, NotifyException,
                   {Glassmoor::ErrorModule::kPlaybackEngine, EngineError::kRecordingDamaged});
        lock.lock();
        return;
    }
    while (true) {
        DeliverNotifications(lock);
        if (!TakeRequests(session, lock)) {
            return;
        }
        const bool stepping = m_frameMode && session.steps > 0;
        // A picture that a jump or a start has just found shows even while paused.
        if ((m_paused || (m_frameMode && !stepping)) && !session.presentNow) {
            m_wake.wait(lock, [this] { return m_request.dirty || !m_notifications.empty(); });
            continue;
        }
        lock.unlock();
        if (!session.hasPending && !NextFrame(session)) {
            lock.lock();
            return;
        }
        // At level 2 the rate is 4, so a picture 2 s past the anchor is due 0.5 s after
        // anchorWall. In reverse the clock runs down, so the subtraction is swapped to keep the
        // distance positive.
        const double rate = Rate(m_speed);
        const double ahead = session.reverse ? session.anchorClock - session.pendingClock
                                             : session.pendingClock - session.anchorClock;
        const auto due = session.anchorWall + std::chrono::duration_cast<Clock::duration>(
                                                  std::chrono::duration<double>(std::max(0.0, ahead) / rate));
        lock.lock();
        if (!stepping && !session.presentNow && Clock::now() < due) {
            // A request or report cuts the wait short. The pending picture stays pending, so the
            // next round paces it again without decoding another, unless a request has
            // repositioned the session.
            if (m_wake.wait_until(lock, due,
                                  [this] { return m_request.dirty || !m_notifications.empty(); })) {
                continue;
            }
        }
        lock.unlock();
        const bool goesOn = Present(session);
        lock.lock();
        // A step dropped while its picture was being shown counts no more.
        if (stepping && session.steps > 0) {
            --session.steps;
            if (m_pendingSteps > 0) {
                --m_pendingSteps;
            }
        }
        if (!goesOn) {
            return;
        }
    }
}

// Takes over what the GUI thread asked for, with the lock held on entry and on return. False means
// that the session has been ended and must not go on.
bool CBasePlayback::TakeRequests(Session& session, std::unique_lock<std::mutex>& lock) {
    Request& request = m_request;
    if (request.stop) {
        request.stop = false;
        lock.unlock();
        EndSession(session, NotifyStopped, {4, 0});
        lock.lock();
        return false;
    }
    if (!request.dirty) {
        return true;
    }
    request.dirty = false;
    // Old steps are dropped before new ones are added, so steps asked for after the drop still
    // count.
    if (std::exchange(request.dropSteps, false)) {
        session.steps = 0;
    }
    session.steps += std::exchange(request.steps, 0);
    // Reverse play keeps its own copy of the shown picture, because its reader has usually decoded
    // past it; forward play asks the reader for the one Present marked. The notify wakes whoever
    // waits for the picture.
    if (request.snapshot) {
        m_snapshotImage = session.reverse ? session.shownImage : session.reader->ShownImage({});
        request.snapshot = false;
        m_answered.notify_all();
    }
    // Everything is moved out under the lock, so that the slow work below runs unlocked and
    // commands arriving meanwhile form a fresh request.
    std::unique_ptr<CClipWriter> clipStart = std::move(request.clipStart);
    const bool clipStop = std::exchange(request.clipStop, false);
    const std::optional<double> seek = std::exchange(request.seek, std::nullopt);
    const bool turned = std::exchange(request.directionChanged, false);
    const bool reanchor = std::exchange(request.reanchor, false);
    const bool soundChanged = std::exchange(request.soundChanged, false);
    if (seek) {
        m_notifications.push_back(MakeParam(NotifyChanging, session.reverse));
    }
    lock.unlock();
    bool positioned = true;
    if (clipStart) {
        StartClip(session, std::move(clipStart));
    }
    if (clipStop) {
        FinishClip(session);
    }
    // Pending and buffered pictures belong to the old direction, so playback is positioned anew at
    // the last shown time.
    if (turned) {
        session.reverse = m_reverse;
        positioned = Position(session, session.shownClock);
    }
    // OpenFile must come first, since Position relies on the reader and the file index it sets. A
    // time without a file counts as a failed positioning.
    if (seek && positioned) {
        std::optional<unsigned int> index;
        {
            std::lock_guard guard(m_mutex);
            index = FileAt(*seek);
        }
        positioned = index && OpenFile(session, *index) && Position(session, *seek);
        session.notifySwitch = true;
    }
    // Without a new anchor a new rate would apply to time already played: 10 s after the anchor at
    // normal speed, a change to double speed would make the next picture due about 5 s ago, and
    // playback would rush to catch up.
    if (reanchor) {
        session.anchorWall = Clock::now();
        session.anchorClock = session.shownClock;
    }
    if (soundChanged) {
        UpdateSoundSink(session);
    }
    if (!positioned) {
        EndSession(session, NotifyException,
                   {Glassmoor::ErrorModule::kPlaybackEngine, EngineError::kRecordingDamaged});
    }
    lock.lock();
    return positioned;
}

// Makes the file current for the session. On failure the old reader stays in place, so EndSession
// still has one to work with.
bool CBasePlayback::OpenFile(Session& session, unsigned int index) {
    std::string path;
    {
        std::lock_guard lock(m_mutex);
        path = m_files[index].szRecordingPath;
    }
    m_fileIndex = index;
    session.fileIndex = index;
    // Spans that lie in the same recording share the reader, so its sound sink and a running clip
    // carry on across them.
    if (session.reader != nullptr && session.reader->Path() == path) {
        return true;
    }
    Corlith::Error::ErrorCode error;
    std::unique_ptr<CMediaReader> reader = CMediaReader::Open(path, error);
    if (reader == nullptr) {
        return false;
    }
    // The clip is fed by a tap on the old reader, so it has to be finished before that reader is
    // replaced.
    if (session.clip) {
        FinishClip(session);
    }
    session.reader = std::move(reader);
    m_hasSound = session.reader->HasSound();
    // The sink is set on the reader itself, so a new reader needs its own.
    UpdateSoundSink(session);
    return true;
}

// Finds the picture for a clock time in the current file and leaves it pending, to be shown at
// once. False means that the recording could not be read there.
bool CBasePlayback::Position(Session& session, double clock) {
    CMediaReader& reader = *session.reader;
    const double duration = reader.Duration();
    session.hasPending = false;
    session.pendingBoundary = false;
    session.reverseFrames.clear();
    // With a recording of 600 s, clock 1250 gives position 50 and loopStart 1200.
    const double position = std::fmod(clock, duration);
    session.loopStart = clock - position;
    if (session.reverse) {
        double stop = 0;
        {
            std::lock_guard lock(m_mutex);
            stop = static_cast<double>(m_files[session.fileIndex].tmStop);
        }
        // The span ends before its stop time, so a reverse play from there begins one picture earlier.
        session.reverseEnd = std::min(clock + reader.FrameInterval() / 2, stop);
        if (!NextFrame(session)) {
            return false;
        }
    } else {
        if (!reader.Seek(position)) {
            return false;
        }
        // Pictures before the asked time only bring the decoder there.
        do {
            // Half an interval of tolerance absorbs rounding in the picture times: at 0.04 s per
            // picture, clock 100 skips 99.96 and accepts the first picture from 99.98 on. The end
            // of the span also stops the search.
            if (!NextFrame(session)) {
                return false;
            }
        } while (!session.pendingBoundary && session.pendingClock < clock - reader.FrameInterval() / 2);
    }
    session.presentNow = true;
    session.anchorWall = Clock::now();
    session.anchorClock = session.pendingClock;
    // The found picture is about to show, so a change of pace anchors on it.
    session.shownClock = session.pendingClock;
    return true;
}

// Decodes the next picture in the play direction and makes it pending. In forward play the picture
// itself stays in the reader and Present fetches it, so the reader must not advance in between.
bool CBasePlayback::NextFrame(Session& session) {
    CPlaybackFile file;
    {
        std::lock_guard lock(m_mutex);
        file = m_files[session.fileIndex];
    }
    if (session.reverse) {
        if (session.reverseFrames.empty() && !FillReverse(session)) {
            return false;
        }
        auto [clock, image] = std::move(session.reverseFrames.back());
        session.reverseFrames.pop_back();
        // A picture from before the span is not shown. It becomes a boundary at the start time,
        // which is paced like a picture and makes Present move to the neighbouring file.
        session.pendingBoundary = clock < static_cast<double>(file.tmStart) - kClockEpsilon;
        session.pendingClock = session.pendingBoundary ? static_cast<double>(file.tmStart) : clock;
        session.pendingImage = std::move(image);
        session.hasPending = true;
        return true;
    }
    CMediaReader& reader = *session.reader;
    bool wrapped = false;
    while (true) {
        const CMediaReader::Read read = reader.NextFrame();
        // A second end within one call means that not even the start of the recording gave a
        // picture, so this fails instead of looping forever.
        if (read == CMediaReader::Read::Fault || (read == CMediaReader::Read::End && wrapped)) {
            return false;
        }
        if (read == CMediaReader::Read::End) {
            // The recording loops: its start shows again right after its end.
            session.loopStart += reader.Duration();
            wrapped = true;
            if (!reader.Seek(0)) {
                return false;
            }
            continue;
        }
        const double clock = session.loopStart + reader.FrameSeconds();
        // The stop time is exclusive: a picture at or after it only marks the boundary.
        session.pendingBoundary = clock >= static_cast<double>(file.tmStop) - kClockEpsilon;
        session.pendingClock = session.pendingBoundary ? static_cast<double>(file.tmStop) : clock;
        session.hasPending = true;
        return true;
    }
}

// Decodes the stretch just before reverseEnd forwards into the buffer, then moves reverseEnd to
// its oldest picture so that the next batch joins on without a gap or a repeat.
bool CBasePlayback::FillReverse(Session& session) {
    CMediaReader& reader = *session.reader;
    const double duration = reader.Duration();
    double end = session.reverseEnd - session.loopStart;
    // Position 0 is reached, so the batch comes from the end of the previous pass: with 600 s, an
    // end of 0 becomes 600 and loopStart drops by 600.
    if (end <= kClockEpsilon) {
        session.loopStart -= duration;
        end += duration;
    }
    const QSize bounds = m_surface != nullptr ? m_surface->DisplayBounds() : QSize();
    std::deque<std::pair<double, QImage>> frames;
    // The step back doubles, 0.5 s, 1 s, 2 s and so on, until the stretch holds at least one
    // picture.
    for (double back = kReverseStepSeconds; frames.empty(); back *= 2) {
        const double from = std::max(0.0, end - back);
        if (!reader.Seek(from)) {
            return false;
        }
        while (true) {
            const CMediaReader::Read read = reader.NextFrame();
            if (read == CMediaReader::Read::Fault) {
                return false;
            }
            if (read == CMediaReader::Read::End || reader.FrameSeconds() >= end - kClockEpsilon) {
                break;
            }
            frames.emplace_back(session.loopStart + reader.FrameSeconds(), reader.FrameImage(bounds));
            // The oldest picture goes, as it would be shown last. reverseEnd then stops at the
            // oldest one kept, so the dropped pictures are decoded again in the next batch.
            if (frames.size() > kMaxReverseFrames) {
                frames.pop_front();
            }
        }
        // The search has already begun at position 0, so a longer step back could not find more.
        if (frames.empty() && from <= 0) {
            return false;
        }
    }
    session.reverseEnd = frames.front().first;
    session.reverseFrames = std::move(frames);
    return true;
}

// Shows the pending picture, or at a boundary moves on to the neighbouring file and leaves its
// first picture pending. False means that the session has been ended.
bool CBasePlayback::Present(Session& session) {
    session.hasPending = false;
    const bool immediate = std::exchange(session.presentNow, false);
    if (session.pendingBoundary) {
        const int direction = session.reverse ? -1 : 1;
        unsigned int count = 0;
        {
            std::lock_guard lock(m_mutex);
            count = static_cast<unsigned int>(m_files.size());
        }
        // Signed arithmetic lets reverse play from file 0 give -1, which the range check below
        // catches.
        const long next = static_cast<long>(session.fileIndex) + direction;
        if (next < 0 || next >= static_cast<long>(count)) {
            EndSession(session, NotifyCompleted, {4, 0});
            return false;
        }
        double clock = 0;
        {
            std::lock_guard lock(m_mutex);
            const CPlaybackFile& file = m_files[static_cast<unsigned int>(next)];
            // Forward play enters a file at its start, reverse play at its stop time.
            clock = static_cast<double>(direction > 0 ? file.tmStart : file.tmStop);
        }
        if (!OpenFile(session, static_cast<unsigned int>(next)) || !Position(session, clock)) {
            EndSession(session, NotifyException,
                       {Glassmoor::ErrorModule::kPlaybackEngine, EngineError::kRecordingDamaged});
            return false;
        }
        session.notifySwitch = true;
        return true;
    }
    const auto now = Clock::now();
    const double rate = Rate(m_speed);
    const double behind = session.reverse ? session.anchorClock - session.pendingClock
                                          : session.pendingClock - session.anchorClock;
    const auto due = session.anchorWall + std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double>(std::max(0.0, behind) / rate));
    // Late means more than one picture interval behind the due time. Such pictures are skipped,
    // but the shown clock and the OSD time below still advance with them.
    const bool late = now - due > std::chrono::duration<double>(session.reader->FrameInterval());
    if (immediate || !late || now - session.lastPresent >= kMinPresentInterval || m_frameMode) {
        // The forward picture is fetched from the reader only here, so skipped ones cost no image.
        QImage picture = session.reverse ? std::move(session.pendingImage)
                                         : session.reader->FrameImage(m_surface->DisplayBounds());
        if (session.reverse) {
            session.shownImage = picture;
        } else {
            session.reader->MarkShown();
        }
        m_surface->Present(picture);
        session.lastPresent = now;
    }
    session.shownClock = session.pendingClock;
    // The epsilon keeps rounding from showing the second before: 99.9999995 is reported as 100,
    // not 99.
    m_osdTime = static_cast<std::int64_t>(std::floor(session.pendingClock + kClockEpsilon));
    const QSize size = session.reader->PictureSize();
    std::lock_guard lock(m_mutex);
    // A new session holds an invalid size, so its first valid picture size is reported, ahead of
    // NotifyStarted.
    if (size != session.pictureSize) {
        session.pictureSize = size;
        m_notifications.push_back(MakeParam(NotifyPictureSizeChanged, session.reverse));
    }
    if (!session.started) {
        session.started = true;
        // A jump before the first picture is part of the start and is not reported as a switch
        // too.
        session.notifySwitch = false;
        m_notifications.push_back(MakeParam(NotifyStarted, session.reverse));
    }
    if (std::exchange(session.notifySwitch, false)) {
        m_notifications.push_back(MakeParam(NotifySwitchFile, session.reverse));
    }
    return true;
}

// Sound plays only forwards, at normal speed and while running. The choice is made once per call,
// so it must be called again whenever one of these conditions changes.
void CBasePlayback::UpdateSoundSink(Session& session) {
    const bool audible = m_soundOpen && !m_paused && !m_frameMode && m_speed == 0 && !session.reverse;
    if (!audible) {
        session.reader->SetSoundSink({});
        return;
    }
    session.reader->SetSoundSink([this](const QByteArray& samples) {
        // The output can be taken away between two writes, so each write checks it under
        // m_soundMutex.
        std::lock_guard lock(m_soundMutex);
        if (m_sound != nullptr) {
            m_sound->Write(samples);
        }
    });
}

void CBasePlayback::StartClip(Session& session, std::unique_ptr<CClipWriter> clip) {
    session.clip = std::move(clip);
    session.clipStartClock = session.shownClock;
    CClipWriter* writer = session.clip.get();
    const bool* reverse = &session.reverse;
    // The tap holds plain pointers to the writer and into the session, so it must be removed
    // before either is gone. Reverse decoding reads short stretches forwards, in an order that
    // would make no sensible clip.
    session.reader->SetPacketTap([writer, reverse](const AVPacket* packet, const AVStream* stream) {
        if (!*reverse) {
            writer->Write(packet, stream);
        }
    });
    std::lock_guard lock(m_mutex);
    m_notifications.push_back(MakeParam(NotifyClipStarted, session.reverse));
}

// Does nothing without a clip, so callers need not check. It takes m_mutex itself and must be
// called with it unlocked.
void CBasePlayback::FinishClip(Session& session) {
    if (!session.clip) {
        return;
    }
    // The tap goes first, so that no packet reaches the writer once its trailer is written.
    session.reader->SetPacketTap({});
    const bool written = session.clip->Finish();
    CPlaybackObserver::Param saved;
    {
        std::lock_guard lock(m_mutex);
        m_notifications.push_back(MakeParam(NotifyClipStopped, session.reverse));
        saved = MakeParam(written ? NotifyClipSaved : NotifyClipFailed, session.reverse);
    }
    const QString path = QFile::decodeName(QByteArray::fromStdString(session.clip->Path()));
    if (written) {
        saved.struFileInfo.szFilePath = path.toStdString();
        saved.struFileInfo.szFileText = path.section(QLatin1Char('/'), -1).toStdString();
        saved.struFileInfo.tmStartTime = static_cast<std::int64_t>(std::floor(session.clipStartClock));
        saved.struFileInfo.tmStopTime = static_cast<std::int64_t>(std::floor(session.shownClock));
        saved.struFileInfo.iFileSize = QFile(path).size();
    } else {
        saved.iErrorModule = Glassmoor::ErrorModule::kPlaybackEngine;
        saved.iErrorCode = EngineError::kClipFailed;
        QFile::remove(path);
    }
    // Destroying the writer closes its file, which happens before the observers hear the outcome.
    session.clip.reset();
    m_clips = false;
    std::lock_guard lock(m_mutex);
    m_notifications.push_back(saved);
}

// Must be called with m_mutex unlocked and a reader in the session. The clip is finished first, so
// its reports come before the one that ends the playback.
void CBasePlayback::EndSession(Session& session, int code, const Corlith::Error::ErrorCode& error) {
    FinishClip(session);
    session.reader->SetSoundSink({});
    const bool byItself = code != NotifyStopped;
    if (byItself && m_surface != nullptr) {
        // Nothing shows once a playback has ended; the GUI thread takes the pictures off.
        CVideoSurface* surface = m_surface.get();
        // The call is queued to the surface's own thread, and Qt drops it if the surface is
        // destroyed before it runs.
        QMetaObject::invokeMethod(
            surface, [surface] { surface->Hide(); }, Qt::QueuedConnection);
    }
    // The sink was cleared above, and the lock keeps the release apart from other users of
    // m_sound.
    if (m_soundOpen.exchange(false)) {
        std::lock_guard soundLock(m_soundMutex);
        // The output belongs to the GUI thread, which deletes it.
        m_sound.release()->deleteLater();
    }
    std::lock_guard lock(m_mutex);
    m_playing = false;
    m_paused = false;
    m_frameMode = false;
    m_pendingSteps = 0;
    m_osdTime = -1;
    CPlaybackObserver::Param param = MakeParam(code, session.reverse);
    param.bCompleted = code == NotifyCompleted;
    param.iErrorModule = error.module;
    param.iErrorCode = error.code;
    m_notifications.push_back(param);
    m_sessionActive = false;
    // A snapshot not answered by now never will be, so the request is withdrawn and its waiter
    // woken.
    m_request.snapshot = false;
    m_answered.notify_all();
}

} // namespace Reelwright
