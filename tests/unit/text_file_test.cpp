#include "base/text_file.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "temp_folder_text.h"

TEST(TextFile, WritesOneBytePerCharacterAndReplacesTheFile) {
  TempFolder folder;
  folder.Write("a.txt", "a much longer old content");
  WriteTextFile(folder.Text("a.txt"), u"x\n\u00E9\u0141");
  EXPECT_EQ(folder.Read("a.txt"), "x\n\xE9\x41");
  EXPECT_EQ(ReadTextFile(folder.Text("a.txt")), u"x\n\u00E9A");  // Latin-1: E9 starts no UTF-8
}

TEST(TextFile, ReadsLargeFilesWhole) {
  TempFolder folder;
  std::string bytes(200000, 'x');
  bytes += "\r\nend";
  folder.Write("big.txt", bytes);
  EXPECT_EQ(ReadTextFile(folder.Text("big.txt")), std::u16string(200000, u'x') + u"\r\nend");
}

// Anything but a regular file fails at once, also behind a link: a FIFO would block in open() and a
// device might never end.
TEST(TextFileDeathTest, ReadingAnythingButARegularFileFails) {
  TempFolder folder;
  std::filesystem::create_directory((folder / "dir"));
  ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0644), 0);
  std::filesystem::create_symlink((folder / "fifo"), (folder / "fifo-link"));
  std::filesystem::create_symlink("/dev/zero", (folder / "zero-link"));
  const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{.sun_family = AF_UNIX};
  (folder / "socket").string().copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(bind(listening, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
  for (const char *name : {"missing", "dir", "fifo", "fifo-link", "zero-link", "socket"})
    EXPECT_EXIT(ReadTextFile(folder.Text(name)), testing::ExitedWithCode(255), "^Error reading from stream$")
        << name;
  EXPECT_EXIT(ReadTextFile(u"/dev/null"), testing::ExitedWithCode(255), "^Error reading from stream$");
  close(listening);
}

TEST(TextFileDeathTest, WritingWhereNoFileCanBeFails) {
  TempFolder folder;
  std::filesystem::create_directory((folder / "dir"));
  // Something that opens for writing but is no regular file is not replaced by one: a FIFO with a
  // reader stands in for a device here.
  ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0644), 0);
  const int reader = open((folder / "fifo").c_str(), O_RDONLY | O_NONBLOCK);
  EXPECT_EXIT(WriteTextFile(folder.Text("fifo"), u"x"), testing::ExitedWithCode(255),
              "^Error writing to stream$");
  EXPECT_TRUE(std::filesystem::is_fifo(folder / "fifo"));
  close(reader);
  EXPECT_EXIT(WriteTextFile(folder.Text("missing/a.txt"), u"x"), testing::ExitedWithCode(255),
              "^Error writing to stream$");
  EXPECT_EXIT(WriteTextFile(folder.Text("dir"), u"x"), testing::ExitedWithCode(255),
              "^Error writing to stream$");
}

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Names(const fs::path &folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry &entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

fs::perms Permissions(const fs::path &path) { return fs::status(path).permissions(); }

// Runs the rest of a death test's statement as the user nobody, where the test runs as root, whom
// no permission bits stop.
void BecomeUnprivileged() {
  if (geteuid() != 0) return;
  if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
}

// Files may grow to `bytes` and no further; a write beyond gives EFBIG instead of the signal.
void LimitFileSize(rlim_t bytes) {
  signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{bytes, bytes};
  setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace

TEST(TextFile, ReplacingKeepsThePermissionBitsAndLeavesNoOtherFile) {
  TempFolder folder;
  folder.Write("a.txt", "old");
  fs::permissions(folder / "a.txt", fs::perms(0640));
  WriteTextFile(folder.Text("a.txt"), u"new");
  EXPECT_EQ(folder.Read("a.txt"), "new");
  EXPECT_EQ(Permissions(folder / "a.txt"), fs::perms(0640));

  const mode_t oldMask = umask(027);  // a new file: 0666 less the umask, as a plain create gives
  WriteTextFile(folder.Text("b.txt"), u"b");
  umask(oldMask);
  EXPECT_EQ(Permissions(folder / "b.txt"), fs::perms(0640));
  EXPECT_EQ(Names(folder.dir()), (std::vector<std::string>{"a.txt", "b.txt"}));
}

// A save through a link replaces what the link names in the end, and the link stays a link.
TEST(TextFile, WritingThroughALinkReplacesItsTarget) {
  struct Case {
    const char *link;
    std::string target;  // what the link holds
    const char *written; // the file that gets the text
  };
  TempFolder folder;
  folder.MakeFolder("sub");
  const Case cases[] = {
      {"relative", "sub/real.txt", "sub/real.txt"},
      {"absolute", (folder / "sub/real.txt").string(), "sub/real.txt"},
      {"chain", "sub/link", "sub/real.txt"},  // sub/link holds "real.txt", beside itself
      {"dangling", "sub/new.txt", "sub/new.txt"},
  };
  fs::create_symlink("real.txt", folder / "sub/link");
  for (const Case &c : cases) {
    folder.Write("sub/real.txt", "old");
    fs::create_symlink(c.target, folder / c.link);
    WriteTextFile(folder.Text(c.link), u"new");
    EXPECT_TRUE(fs::is_symlink(folder / c.link)) << c.link;
    EXPECT_EQ(folder.Read(c.written), "new") << c.link;
    EXPECT_EQ(Names(folder / "sub").size(), std::string(c.link) == "dangling" ? 3u : 2u) << c.link;
  }
}

// The file-size limit stops the write after a few bytes (with SIGXFSZ ignored the write reports
// EFBIG): the old file keeps every byte and the new one is gone.
TEST(TextFileDeathTest, AWriteThatFailsHalfWayLeavesTheOldFileWhole) {
  TempFolder folder;
  folder.Write("a.txt", "the old content");
  EXPECT_EXIT(
      {
        LimitFileSize(32);  // room for the message, which the death test catches in a file
        WriteTextFile(folder.Text("a.txt"), std::u16string(100, u'n'));
      },
      testing::ExitedWithCode(255), "^Error writing to stream$");
  EXPECT_EQ(folder.Read("a.txt"), "the old content");
  EXPECT_EQ(Names(folder.dir()), (std::vector<std::string>{"a.txt"}));
}

// A read-only file is not replaced, whether or not its folder would allow the rename; a folder
// without write permission gets no file.
TEST(TextFileDeathTest, AReadOnlyFileOrFolderChangesNothing) {
  TempFolder folder;
  folder.MakeFolder("open");
  folder.Write("open/a.txt", "old");
  fs::permissions(folder / "open/a.txt", fs::perms(0444));
  fs::permissions(folder / "open", fs::perms(0777));
  folder.Write("closed-with-file/a.txt", "old");
  fs::permissions(folder / "closed-with-file/a.txt", fs::perms(0444));
  fs::permissions(folder / "closed-with-file", fs::perms(0555));
  folder.MakeFolder("closed");
  fs::permissions(folder / "closed", fs::perms(0555));
  fs::permissions(folder.dir(), fs::perms(0755));
  for (const char *name : {"open/a.txt", "closed-with-file/a.txt", "closed/a.txt"}) {
    EXPECT_EXIT(
        {
          BecomeUnprivileged();
          WriteTextFile(folder.Text(name), u"new");
        },
        testing::ExitedWithCode(255), "^Error writing to stream$")
        << name;
  }
  for (const char *name : {"open/a.txt", "closed-with-file/a.txt"})
    EXPECT_EQ(folder.Read(name), "old") << name;
  EXPECT_EQ(Names(folder / "open"), (std::vector<std::string>{"a.txt"}));
  EXPECT_EQ(Names(folder / "closed-with-file"), (std::vector<std::string>{"a.txt"}));
  EXPECT_TRUE(Names(folder / "closed").empty());
}

namespace {

// A folder that takes no new file beside a file that the user may write, with a hard link to that
// file from outside: the folder's write permission withheld, or the sticky bit of a shared folder
// such as /tmp, which lets others add files but not replace the file of its owner. Only root can
// give the second one a file of somebody else.
struct RefusingFolder {
  const char *name;
  fs::perms mode;
};
constexpr RefusingFolder kRefusingFolders[] = {{"closed", fs::perms(0555)}, {"sticky", fs::perms(01777)}};

void MakeRefusingFolder(const TempFolder &folder, const RefusingFolder &refusing, std::string_view content) {
  const std::string file = std::string(refusing.name) + "/a.txt";
  folder.Write(file, content);
  fs::permissions(folder / file, fs::perms(0666));
  fs::create_hard_link(folder / file, folder / (std::string(refusing.name) + "-link"));
  fs::permissions(folder / refusing.name, refusing.mode);
  fs::permissions(folder.dir(), fs::perms(0755));
}

}  // namespace

// The file takes the text itself: the same file, with its owner, mode and links, cut to the new
// length whether the text is longer or shorter than the old one, and no other file appears.
TEST(TextFileDeathTest, AWritableFileInAFolderThatTakesNoNewFileIsWrittenInPlace) {
  const std::string longer = "a new content, longer than the old one";
  for (const RefusingFolder &refusing : kRefusingFolders) {
    if (refusing.name == std::string_view("sticky") && geteuid() != 0) continue;
    for (const std::string &text : {longer, std::string("short"), std::string()}) {
      SCOPED_TRACE(testing::Message() << refusing.name << ", " << text.size() << " bytes");
      TempFolder folder;
      MakeRefusingFolder(folder, refusing, "the old content of the file");
      const std::string file = std::string(refusing.name) + "/a.txt";
      struct stat before;
      ASSERT_EQ(stat((folder / file).c_str(), &before), 0);
      EXPECT_EXIT(
          {
            BecomeUnprivileged();
            WriteTextFile(folder.Text(file), Utf8ToUtf16(text));
            _exit(0);
          },
          testing::ExitedWithCode(0), "");
      struct stat after;
      ASSERT_EQ(stat((folder / file).c_str(), &after), 0);
      EXPECT_EQ(folder.Read(file), text);
      EXPECT_EQ(folder.Read(std::string(refusing.name) + "-link"), text);
      EXPECT_EQ(after.st_ino, before.st_ino);
      EXPECT_EQ(after.st_uid, before.st_uid);
      EXPECT_EQ(after.st_gid, before.st_gid);
      EXPECT_EQ(after.st_mode, before.st_mode);
      EXPECT_EQ(after.st_nlink, 2u);
      EXPECT_EQ(Names(folder / refusing.name), (std::vector<std::string>{"a.txt"}));
    }
  }
}

// The space for a longer text is taken before any old byte changes: a file-size limit that a partial
// write would reach leaves the old file as it was, length and all.
TEST(TextFileDeathTest, AnInPlaceWriteThatDoesNotFitLeavesTheOldFileWhole) {
  TempFolder folder;
  MakeRefusingFolder(folder, kRefusingFolders[0], "the old content");
  EXPECT_EXIT(
      {
        BecomeUnprivileged();
        LimitFileSize(32);  // room for the message, which the death test catches in a file
        WriteTextFile(folder.Text("closed/a.txt"), std::u16string(100, u'n'));
      },
      testing::ExitedWithCode(255), "^Error writing to stream$");
  EXPECT_EQ(folder.Read("closed/a.txt"), "the old content");
  EXPECT_EQ(Names(folder / "closed"), (std::vector<std::string>{"a.txt"}));
}
